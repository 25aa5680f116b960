// The window back end's movies: FFmpeg decodes (platform/common/movie.cpp), the pictures go to the window and
// the sound is mixed in after the game's own on the mixer's thread.
#include "platform/common/input.h"
#include "platform/common/kit_common.h"
#include "platform/kit.h"
#include "platform/sdl/sdl_shared.h"

// The movie's sound, handed from the decoding loop to the mixer's thread through a ring of bytes. Counters only
// grow; the thread owns readCount and the loop owns writeCount.
const int kMovieRingBytes = 1 << 18;
static unsigned char movieRing[kMovieRingBytes];
static SDL_atomic_t movieRingRead, movieRingWrite, movieBytesPlayed;

// Runs on the mixer's thread after the game's music and one-shots are mixed, and adds the movie's sound to them.
static void MovieSound(void *unused, Uint8 *stream, int length) {
  int read = SDL_AtomicGet(&movieRingRead);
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
  SDL_AtomicAdd(&movieBytesPlayed, length);
}

// Moves as much of the pending sound into the ring as fits; returns the bytes still pending.
static int FeedMovieSound(const unsigned char *bytes, int count) {
  int write = SDL_AtomicGet(&movieRingWrite);
  int room = kMovieRingBytes - (write - SDL_AtomicGet(&movieRingRead));
  int put = count < room ? count : room;
  for (int i = 0; i < put; i++) movieRing[(write + i) & (kMovieRingBytes - 1)] = bytes[i];
  SDL_AtomicSet(&movieRingWrite, write + put);
  return count - put;
}

// Shows a movie centred on black (scaled down to fit when it is larger than the screen) until it ends; pictures
// are timed against the sound the device has played (or the wall clock for a silent movie). A missing file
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
  double bytesPerSecond = 2.0 * audioChannels * audioRate;
  if (withSound) {
    SDL_AtomicSet(&movieRingRead, 0);
    SDL_AtomicSet(&movieRingWrite, 0);
    SDL_AtomicSet(&movieBytesPlayed, 0);
  }
  int hooked = 0;
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 start = SDL_GetPerformanceCounter(), pausedBefore = pausedTicks;
  double lastSoundClock = -1.0, lastSoundWall = 0.0, soundEnd = 0.0, lastPicture = -1.0;
  int pendingBytes = 0, pendingOffset = 0, ended = 0;
  buttonsLatched = 0;
  KitInputTakeClicks();
  for (;;) {
    PumpMessages();
    buttonsLatched |= KitInputTakeClicks(); // a tap, pad button or key ends a skippable movie too
    if (windowClosed || escapePressed || (playType == kitMovieSkippable && buttonsLatched != 0)) break;
    // Decode ahead while there is room for pictures and sound.
    while (!ended) {
      if (pendingBytes > 0) {
        int left = FeedMovieSound(movie.audioOut + pendingOffset, pendingBytes);
        pendingOffset += pendingBytes - left;
        pendingBytes = left;
        if (pendingBytes > 0) break;
      }
      if (movie.queueCount == kitMovieQueueSize) break;
      double seconds;
      int bytes;
      int item = KitMovieNext(&movie, &seconds, &bytes);
      if (item == kitMovieEnd) {
        ended = 1;
      } else if (item == kitMovieVideo) {
        KitMovieQueuePicture(&movie, seconds);
        if (seconds > lastPicture) lastPicture = seconds;
      } else if (withSound) {
        pendingBytes = bytes;
        pendingOffset = 0;
        if (seconds + bytes / bytesPerSecond > soundEnd) soundEnd = seconds + bytes / bytesPerSecond;
      }
    }
    if (withSound && !hooked) {
      Mix_SetPostMix(MovieSound, nullptr);
      hooked = 1;
    }
    // Time spent paused behind a hidden page is not the movie's.
    double wall =
        static_cast<double>(SDL_GetPerformanceCounter() - start - (pausedTicks - pausedBefore)) / frequency;
    double clock = wall;
    if (withSound) {
      // The sound device's clock; should the device stall, the wall clock carries on from where it stood.
      double played = SDL_AtomicGet(&movieBytesPlayed) / bytesPerSecond;
      if (played != lastSoundClock) {
        lastSoundClock = played;
        lastSoundWall = wall;
      }
      clock = wall - lastSoundWall > 0.5 ? lastSoundClock + (wall - lastSoundWall) : played;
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
