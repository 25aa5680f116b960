// The window back end's movies: FFmpeg decodes (platform/common/movie.cpp), the pictures go to the window and
// the sound is mixed in after the game's own on the mixer's thread.
#include "platform/common/input.h"
#include "platform/common/kit_common.h"
#include "platform/kit.h"
#include "platform/sdl/sdl_shared.h"

// The movie's sound, handed from the decoding loop to the mixer's thread through a ring of bytes. Counters only
// grow; the thread owns movieRingRead and the loop owns movieRingWrite and movieRingSkip. Byte n of the ring holds
// the movie's sound at soundBase + n / bytesPerSecond seconds (FeedMovieSound keeps the mapping).
const int kMovieRingBytes = 1 << 18;
static unsigned char movieRing[kMovieRingBytes];
static SDL_atomic_t movieRingRead, movieRingWrite, movieRingSkip;
// A device this far behind the pictures has stood still (or started late), and the sound it missed is skipped:
// more than the longest buffer a device takes at once, so a device that plays never loses any.
const double kSoundSlackSeconds = 0.15;

// Runs on the mixer's thread after the game's music and one-shots are mixed, and adds the movie's sound to them.
// Sound that the pictures have passed while the device stood still (movieRingSkip) is not played.
static void MovieSound(void *unused, Uint8 *stream, int length) {
  int read = SDL_AtomicGet(&movieRingRead);
  int skip = SDL_AtomicGet(&movieRingSkip);
  if (skip - read > 0) read = skip;
  int available = SDL_AtomicGet(&movieRingWrite) - read;
  int take = available < length ? available : length;
  Uint8 piece[4096];
  for (int done = 0; done < take;) {
    int count = take - done < static_cast<int>(sizeof piece) ? take - done : static_cast<int>(sizeof piece);
    for (int i = 0; i < count; i++) piece[i] = movieRing[(read + done + i) & (kMovieRingBytes - 1)];
    SDL_MixAudioFormat(stream + done, piece, AUDIO_S16SYS, static_cast<Uint32>(count), SDL_MIX_MAXVOLUME);
    done += count;
  }
  SDL_AtomicSet(&movieRingRead, read + take);
}

// The movie's sound on its way to the device, timed against the movie's clock.
struct MovieSoundFeed {
  double bytesPerSecond;
  int frameBytes;   // one sample of every channel
  double soundBase; // the movie's time of ring byte 0
  const unsigned char *pending;
  int pendingBytes;      // decoded and not yet in the ring
  double pendingSeconds; // the movie's time of the first pending byte
};

static int BytesFor(const MovieSoundFeed &feed, double seconds) {
  return static_cast<int>(seconds * feed.bytesPerSecond) / feed.frameBytes * feed.frameBytes;
}

// Moves as much of the pending sound into the ring as fits, each byte at its place on the clock: once the device
// falls behind the clock by more than the slack, the sound it has not taken up to the clock is skipped; sound the
// clock has passed is dropped before it reaches the ring, a gap before the pending sound is filled with silence,
// and a ring the device has emptied starts again at the clock. So sound held back by a device that stood still
// (or a late decoder) comes back in step with the pictures. Returns the bytes still pending.
static int FeedMovieSound(MovieSoundFeed *feed, double clock) {
  int write = SDL_AtomicGet(&movieRingWrite), read = SDL_AtomicGet(&movieRingRead);
  int skip = SDL_AtomicGet(&movieRingSkip), now = BytesFor(*feed, clock - feed->soundBase);
  if (now - read > BytesFor(*feed, kSoundSlackSeconds) && (now - write > 0 ? write : now) - skip > 0) {
    skip = now - write > 0 ? write : now;
    SDL_AtomicSet(&movieRingSkip, skip);
  }
  if (skip - read > 0) read = skip;
  if (write == read && feed->soundBase + write / feed->bytesPerSecond < clock - kSoundSlackSeconds)
    feed->soundBase = clock - write / feed->bytesPerSecond;
  if (feed->pendingBytes == 0) return 0;
  // Where the pending sound belongs against where the ring's end stands.
  int offset = BytesFor(*feed, feed->pendingSeconds - feed->soundBase) - write;
  int slack = BytesFor(*feed, kSoundSlackSeconds / 2);
  if (offset < -slack) {
    int drop = -offset < feed->pendingBytes ? -offset : feed->pendingBytes;
    feed->pending += drop;
    feed->pendingBytes -= drop;
    feed->pendingSeconds += drop / feed->bytesPerSecond;
  }
  int room = kMovieRingBytes - (write - read);
  if (offset > slack) {
    int silence = offset < room ? offset : room;
    for (int i = 0; i < silence; i++) movieRing[(write + i) & (kMovieRingBytes - 1)] = 0;
    write += silence;
    room -= silence;
  }
  int put = feed->pendingBytes < room ? feed->pendingBytes : room;
  for (int i = 0; i < put; i++) movieRing[(write + i) & (kMovieRingBytes - 1)] = feed->pending[i];
  SDL_AtomicSet(&movieRingWrite, write + put);
  feed->pending += put;
  feed->pendingBytes -= put;
  feed->pendingSeconds += put / feed->bytesPerSecond;
  return feed->pendingBytes;
}

// Shows a movie centred on black (scaled down to fit when it is larger than the screen) until it ends; pictures
// are timed by the game's own clock, and the sound is kept in step with them (FeedMovieSound). A movie never waits
// for its sound: where the device stands still (none, a suspended page, a device lost, paused or slow to start)
// it plays at its own speed and ends on time, and the sound that comes back comes back in step. A missing file
// returns at once, damaged pictures are skipped, and a closed window or Escape ends it (the next PumpMessages
// reports the close; the game reads the latched Escape). A skippable movie also ends on a left or right click.
// Clicks made during a movie are its own: none is left latched for the next frame.
int PlayMovieFile(const char *path, int scale, int playType) {
  if (!started || windowClosed || escapePressed) return 0;
  KitMovie movie;
  if (KitMovieOpen(&movie, KitPath(path).c_str(), audioOpen ? audioRate : 0, audioOpen ? audioChannels : 0) != 0) {
    return 0;
  }
  SDL_Texture *texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING, movie.width, movie.height);
  if (texture == nullptr) {
    KitMovieClose(&movie);
    return 0;
  }
  int withSound = audioOpen && movie.audio != nullptr;
  MovieSoundFeed feed{2.0 * audioChannels * audioRate, 2 * audioChannels, 0.0, nullptr, 0, 0.0};
  if (withSound) {
    KitSdlSoundInUse(1);
    SDL_AtomicSet(&movieRingRead, 0);
    SDL_AtomicSet(&movieRingWrite, 0);
    SDL_AtomicSet(&movieRingSkip, 0);
  }
  int hooked = 0;
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 start = SDL_GetPerformanceCounter(), pausedBefore = pausedTicks;
  double soundEnd = 0.0, lastPicture = -1.0;
  int ended = 0;
  buttonsLatched = 0;
  KitInputTakeClicks();
  for (;;) {
    PumpMessages();
    buttonsLatched |= KitInputTakeClicks(); // a tap, pad button or key ends a skippable movie too
    if (windowClosed || escapePressed || (playType == kitMovieSkippable && buttonsLatched != 0)) break;
    // The movie's clock is the game's own: time spent paused behind a hidden page is not the movie's.
    double clock =
        static_cast<double>(SDL_GetPerformanceCounter() - start - (pausedTicks - pausedBefore)) / frequency;
    // Decode ahead while there is room for pictures and sound.
    for (;;) {
      if (withSound && FeedMovieSound(&feed, clock) > 0) break;
      if (ended || movie.queueCount == kitMovieQueueSize) break;
      double seconds;
      int bytes;
      int item = KitMovieNext(&movie, &seconds, &bytes);
      if (item == kitMovieEnd) {
        ended = 1;
      } else if (item == kitMovieVideo) {
        KitMovieQueuePicture(&movie, seconds);
        if (seconds > lastPicture) lastPicture = seconds;
      } else if (withSound) {
        feed.pending = movie.audioOut;
        feed.pendingBytes = bytes;
        feed.pendingSeconds = seconds;
        if (seconds + bytes / feed.bytesPerSecond > soundEnd) soundEnd = seconds + bytes / feed.bytesPerSecond;
      }
    }
    if (withSound && !hooked) {
      Mix_SetPostMix(MovieSound, nullptr);
      hooked = 1;
    }
    // The newest picture that is due is shown; older due ones are skipped when decoding fell behind.
    int due = 0;
    while (movie.queueCount > 0 && movie.queueTimes[movie.queueFirst] <= clock) {
      if (movie.queueCount > 1 && movie.queueTimes[(movie.queueFirst + 1) % kitMovieQueueSize] <= clock) {
        movie.queueFirst = (movie.queueFirst + 1) % kitMovieQueueSize;
        movie.queueCount--;
        continue;
      }
      KitMovieUploadFirst(&movie, texture);
      due = 1;
    }
    if (due) {
      KitMovieDraw(&movie, texture);
      KitSdlShowFrame();
    }
    double end = lastPicture >= 0.0 ? lastPicture + movie.frameSeconds : 0.0;
    if (soundEnd > end) end = soundEnd;
    if (ended && movie.queueCount == 0 && clock >= end) break;
    double untilNext = movie.queueCount > 0 ? movie.queueTimes[movie.queueFirst] - clock : end - clock;
    int waitMs = static_cast<int>(untilNext * 1000.0);
    waitMs = waitMs < 1 ? 1 : waitMs > 10 ? 10 : waitMs;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, waitMs)) KitSdlHandleEvent(event);
  }
  buttonsLatched = 0;
  if (hooked) Mix_SetPostMix(nullptr, nullptr);
  SDL_DestroyTexture(texture);
  KitMovieClose(&movie);
  // The frame that called the movie goes on drawing on the black screen it began with.
  ClearScreen();
  nextFrameTicks = 0;
  return 0;
}
