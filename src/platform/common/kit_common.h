// What the two back ends of the kit share: the drawing code on an SDL renderer, text, the sound table, the movie
// decoder and the file helpers. Only the window back end (sdl/), kit_headless.cpp and the tools include this
// header; game code sees kit.h alone.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <ctime>
#include <string>

extern "C" {
struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwrContext;
struct SwsContext;
}

const int kitScreenWidth = 640;
const int kitScreenHeight = 480;

// Drawing. The back end makes the renderer at StartKit and hands it over here; every drawing operation of kit.h
// then goes to it. KitDetachRenderer frees every texture (images and cached texts) and forgets the renderer; the
// image handles stay invalid afterwards, as after DeleteAllImages.
// screen: the 640 x 480 RGB888 surface a software renderer draws on, or nullptr for a window's own renderer. SDL's
// software blending truncates twice and can miss the exact blend by almost 2 levels, so translucent draws onto
// such a surface are blended here, rounded to the nearest level, as a graphics card does.
void KitAttachRenderer(SDL_Renderer *renderer, SDL_Surface *screen);
void KitDetachRenderer();
SDL_Renderer *KitRenderer();
// 1 when drawing goes to the software screen. Text drawn there is blended by KitBlendTextOntoScreen (0, or -1
// when there is no software screen): the texture must be a streaming ARGB8888 one, so its pixels can be read.
int KitDrawsOnSoftwareScreen();
int KitBlendTextOntoScreen(SDL_Texture *texture, int width, int height, int x, int y);

// Text. KitOpenFont finds the monospaced Japanese font (KitFindFontFile) and opens it at 16 px; without one it
// returns -1 (the back end tells the player, with kitFontAdvice: how to get one), and DrawText draws nothing.
int KitOpenFont();
// The system's font lookup (text_posix.cpp through fontconfig, text_win32.cpp beside the program and in the Windows
// fonts folder): the file of a Japanese font, or empty.
std::string KitFindFontFile();
extern const char *const kitFontAdvice;         // in English
extern const char *const kitFontAdviceJapanese; // the same in Japanese, UTF-8
void KitCloseFont();
void KitFreeTextCache();
// Called by DrawText with every text it is given (the headless kit traces the lines as they appear).
extern void (*kitTextDrawn)(const char *text);
// Shift-JIS (CP932) to UTF-8 into out (always terminated); returns the UTF-8 length.
int KitShiftJisToUtf8(const char *text, char *out, int outSize);

// The texts of ShowErrorMessage (common/messages.cpp): in English (stderr's line) or in Japanese, UTF-8.
std::string KitErrorText(int error, const std::string &path, int detail, bool japanese);
// Whether the player's system names Japanese as its first language (SDL's preferred locales).
bool KitPlayerReadsJapanese();
// The language of the message boxes: the game's once it is set (so a player who chose English with --language or
// the page's menu reads the boxes in English on a Japanese system), before that the system's.
int KitMessageLanguage();
extern const char *const kitGameTitle; // UTF-8, the message box's title before the window has one
// Shows ShowErrorMessage's box; set by the window back end (none in the headless one, which says only the line).
extern void (*kitErrorBox)(int error, const std::string &path, int detail);

// A short name for this run's save folder (the data folder when there is none), the same for every copy of the
// game that would write the same saves: a hash of its path, in hexadecimal.
std::string KitSaveFolderKey();
// This copy's place among the copies of the game that run beside each other with other saves (a copy unzipped
// twice): 0 for the first, n when n others hold the places before it. ClaimSaveFolder takes the first free place
// and holds it until the program ends; the window opens that many steps down and right, so every copy is seen.
extern int kitWindowCascade;
const int kitWindowCascadePlaces = 8;

// The fault (kitFault...) of the file call that has just failed, from errno (files_posix.cpp) or from Windows' last
// error (files_win32.cpp); WriteFileAtomically keeps it in kitLastWriteFault for LastWriteFault.
int KitSystemFault();
extern int kitLastWriteFault;
// A host path as the player's system writes it, for messages: with backslashes on Windows, unchanged elsewhere.
std::string KitShownPath(const std::string &hostPath);

// The local time of a moment (files_posix.cpp, files_win32.cpp): 0, or -1 when the system cannot tell it.
int KitLocalTime(std::time_t when, std::tm *out);
// Whether this user may make files in the folder (per system: the permission bits on POSIX; on Windows, where a
// folder's read-only flag says nothing of its access rules, by making a file there that vanishes when closed).
bool KitFolderWritable(const std::string &folder);
// The player's own folder for appName, made when missing, ending in a separator (folders_posix.cpp: by the XDG
// rules; folders_win32.cpp: under APPDATA or the system's roaming folder). "" with the reason in *why when the
// environment names no usable folder or it cannot be made; an empty or relative variable counts as unset.
std::string KitMakePlayerFolder(const char *appName, std::string *why);

// The window back end's device probes (devices_posix.cpp, devices_win32.cpp). KitLeaveOutSilentSoundDrivers sets
// SDL's list of sound drivers without those that can only fail on this machine (unless the player chose one);
// KitHasGraphicsDevice: 0 when no graphics card can be reached, so OpenGL would only draw on the processor.
void KitLeaveOutSilentSoundDrivers();
int KitHasGraphicsDevice();

// Random numbers: one generator for both back ends, seeded by the back end (a fixed seed in tests).
void KitSeedRandom(uint32_t seed);
uint32_t KitRandomSeed(); // the seed last given (1 when none was), for recordings
// Numbers that RandomUpTo returns before it draws again (tests script the encounter's random numbers).
void KitScriptRandom(const int *values, int count);

// Files. kitWriteHook, when set, is told of every successful WriteFileAtomically with the path as the game passed
// it (the headless back end traces it).
extern void (*kitWriteHook)(const char *gamePath);
// kitDataHook, when set, is told of every path in the data folder that KitPath gives out, before the game opens
// it: the browser's page streams the data in and waits there for a file that has not arrived yet.
extern void (*kitDataHook)(const std::string &path);
// kitDateTimeHook, when set, answers GetLocalDateTime in place of the system clock (the headless back end's fixed
// date, so that saved files can be compared byte for byte).
struct KitDateTime;
extern int (*kitDateTimeHook)(KitDateTime *out);

// Sounds through SDL_mixer. The audio device must be open (the headless back end opens SDL's dummy driver, so
// loading still proves the file is good). A missing or broken sound file is named on stderr the first time it
// fails (once per run, however often the game plays it) and the game goes on without it.
// Sound effects: each file is decoded once, on its first play, and kept until KitSoundFreeAll (a file that cannot
// be loaded is remembered as such). KitSoundDecodes counts the decodings.
Mix_Chunk *KitEffectChunk(const char *hostPath); // the decoded sound or nullptr
int KitSoundDecodes();
// Music: streamed from its file while it plays, under handles that count up and are never reused. SDL_mixer plays
// one music at a time.
int KitSoundLoad(const char *hostPath); // handle or -1
Mix_Music *KitSoundMusic(int handle);   // nullptr for an invalid or freed handle
void KitSoundFree(int handle);
void KitSoundFreeAll(); // the music and every kept sound effect
// Hundredths of a decibel (10000 full, 6000 = -40 dB) to SDL_mixer's 0..128: gain = 10^((v - 10000) / 2000);
// above 10000 counts as 10000, negative as silence.
int KitVolumeToMix(int volume);

// Movies: a decoder over FFmpeg's libraries. KitMovieOpen returns -1 (with one line on stderr) when the file is
// missing or has no decodable video; KitMovieNext then hands out one decoded item at a time until the file ends
// or cannot be read further. Damaged packets are skipped and the movie plays on, as FFmpeg's own player does.
struct KitMovie {
  AVFormatContext *format;
  AVCodecContext *video;
  AVCodecContext *audio;
  SwrContext *resampler;
  SwsContext *scaler; // only for pictures that are not planar YUV 4:2:0
  AVFrame *frame;
  AVFrame *converted; // the picture brought to YUV 4:2:0 by the scaler
  AVPacket *packet;
  int videoStream, audioStream;
  int width, height;
  double videoTimeBase, audioTimeBase;
  double frameSeconds;          // the nominal duration of one video frame
  int audioRate, audioChannels; // the format KitMovieNext converts sound to (signed 16-bit, interleaved)
  int draining;                 // the file has ended; the decoders are being flushed
  int videoDone, audioDone;     // the decoder has given its last frame
  int failed;                   // the file could not be read to its end
  int readErrors;               // damaged stretches read in a row (kitMovieReadRetries of them end the movie)
  unsigned char *audioOut;      // converted sound of the last audio item
  int audioOutCapacity;         // in bytes
  // Pictures decoded ahead of their time, oldest first (a ring of kitMovieQueueSize).
  AVFrame *queue[8];
  double queueTimes[8];
  int queueFirst, queueCount;
};
const int kitMovieQueueSize = 8;
const int kitMovieReadRetries = 64;
const int kitMovieEnd = 0;
const int kitMovieVideo = 1;
const int kitMovieAudio = 2;
// rate and channels: the sound format wanted (the mixer's); 0 for the decoder's own.
int KitMovieOpen(KitMovie *movie, const char *hostPath, int rate, int channels);
// The next item: kitMovieVideo (movie->frame holds the picture, *seconds its time), kitMovieAudio (movie->audioOut
// holds *bytes of converted sound starting at *seconds), or kitMovieEnd (the file ended or could not be read
// further: see failed).
int KitMovieNext(KitMovie *movie, double *seconds, int *bytes);
// The window back end keeps a few decoded pictures ahead of the clock: KitMovieQueuePicture moves the picture just
// decoded to the end of the queue (0, or -1 when the queue is full); KitMovieUploadFirst puts the oldest one into
// a streaming IYUV texture of the movie's size and drops it from the queue.
int KitMovieQueuePicture(KitMovie *movie, double seconds);
int KitMovieUploadFirst(KitMovie *movie, SDL_Texture *texture);
// Draws the texture centred on a black screen: at its own size, or scaled down to fit (proportions kept) when it
// is larger than the screen.
void KitMovieDraw(KitMovie *movie, SDL_Texture *texture);
void KitMovieClose(KitMovie *movie);
