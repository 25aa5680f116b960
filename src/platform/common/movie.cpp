// Movie decoding with FFmpeg's libraries, shared by both back ends: the window back end shows and hears what this
// hands out, the headless one only counts it, so a broken file is noticed in tests too.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/common/ffmpeg_functions.h"
#include "platform/common/kit_common.h"

static KitFfmpeg ff;
static int ffState = 0; // 0 not tried yet, 1 loaded, -1 missing

static bool LoadFfmpeg() {
  if (ffState != 0) return ffState == 1;
  ffState = KitLoadFfmpeg(&ff) ? 1 : -1;
  if (ffState != 1) std::fprintf(stderr, "movies cannot be played: FFmpeg's libraries cannot be loaded\n");
  return ffState == 1;
}

static AVCodecContext *OpenDecoder(AVFormatContext *format, int stream) {
  const AVCodec *codec = ff.avcodec_find_decoder(format->streams[stream]->codecpar->codec_id);
  if (codec == nullptr) return nullptr;
  AVCodecContext *context = ff.avcodec_alloc_context3(codec);
  if (context == nullptr) return nullptr;
  if (ff.avcodec_parameters_to_context(context, format->streams[stream]->codecpar) < 0 ||
      ff.avcodec_open2(context, codec, nullptr) < 0) {
    ff.avcodec_free_context(&context);
    return nullptr;
  }
  return context;
}

int KitMovieOpen(KitMovie *movie, const char *hostPath, int rate, int channels) {
  std::memset(movie, 0, sizeof *movie);
  movie->videoStream = movie->audioStream = -1;
  if (!LoadFfmpeg()) return -1;
  // FFmpeg would print every complaint about a damaged file; one line of our own says enough.
  ff.av_log_set_level(AV_LOG_QUIET);
  if (ff.avformat_open_input(&movie->format, hostPath, nullptr, nullptr) < 0) {
    std::fprintf(stderr, "movie %s: cannot be opened\n", hostPath);
    movie->format = nullptr;
    return -1;
  }
  if (ff.avformat_find_stream_info(movie->format, nullptr) < 0) {
    std::fprintf(stderr, "movie %s: not a movie file\n", hostPath);
    KitMovieClose(movie);
    return -1;
  }
  movie->videoStream = ff.av_find_best_stream(movie->format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (movie->videoStream >= 0) movie->video = OpenDecoder(movie->format, movie->videoStream);
  if (movie->video == nullptr || movie->video->width <= 0 || movie->video->height <= 0) {
    std::fprintf(stderr, "movie %s: no picture that can be decoded\n", hostPath);
    KitMovieClose(movie);
    return -1;
  }
  AVStream *videoStream = movie->format->streams[movie->videoStream];
  movie->width = movie->video->width;
  movie->height = movie->video->height;
  movie->videoTimeBase = av_q2d(videoStream->time_base);
  AVRational frameRate = ff.av_guess_frame_rate(movie->format, videoStream, nullptr);
  movie->frameSeconds = frameRate.num > 0 && frameRate.den > 0 ? av_q2d(av_inv_q(frameRate)) : 1.0 / 30.0;

  // A sound track that cannot be decoded leaves a silent movie rather than none.
  movie->audioStream =
      ff.av_find_best_stream(movie->format, AVMEDIA_TYPE_AUDIO, -1, movie->videoStream, nullptr, 0);
  if (movie->audioStream >= 0) movie->audio = OpenDecoder(movie->format, movie->audioStream);
  if (movie->audio != nullptr) {
    movie->audioTimeBase = av_q2d(movie->format->streams[movie->audioStream]->time_base);
    movie->audioRate = rate > 0 ? rate : movie->audio->sample_rate;
    movie->audioChannels = channels > 0 ? channels : (movie->audio->ch_layout.nb_channels >= 2 ? 2 : 1);
    AVChannelLayout outLayout;
    ff.av_channel_layout_default(&outLayout, movie->audioChannels);
    if (ff.swr_alloc_set_opts2(&movie->resampler, &outLayout, AV_SAMPLE_FMT_S16, movie->audioRate,
                               &movie->audio->ch_layout, movie->audio->sample_fmt, movie->audio->sample_rate, 0,
                               nullptr) < 0 ||
        ff.swr_init(movie->resampler) < 0) {
      ff.swr_free(&movie->resampler);
      ff.avcodec_free_context(&movie->audio);
    }
    ff.av_channel_layout_uninit(&outLayout);
  }
  if (movie->audio == nullptr) movie->audioStream = -1;
  movie->frame = ff.av_frame_alloc();
  movie->packet = ff.av_packet_alloc();
  if (movie->frame == nullptr || movie->packet == nullptr) {
    KitMovieClose(movie);
    return -1;
  }
  return 0;
}

// Seconds from the start of the file for a timestamp of the given stream.
static double StreamSeconds(KitMovie *movie, int64_t timestamp, double timeBase) {
  if (timestamp == AV_NOPTS_VALUE) return -1.0;
  double seconds = timestamp * timeBase;
  if (movie->format->start_time != AV_NOPTS_VALUE) seconds -= movie->format->start_time / (double)AV_TIME_BASE;
  return seconds < 0.0 ? 0.0 : seconds;
}

static int ConvertAudio(KitMovie *movie, int *bytes) {
  int samples = ff.swr_get_out_samples(movie->resampler, movie->frame->nb_samples);
  if (samples <= 0) return 0;
  int needed = samples * movie->audioChannels * 2;
  if (needed > movie->audioOutCapacity) {
    unsigned char *grown = static_cast<unsigned char *>(std::realloc(movie->audioOut, needed));
    if (grown == nullptr) return 0;
    movie->audioOut = grown;
    movie->audioOutCapacity = needed;
  }
  uint8_t *out = movie->audioOut;
  int converted =
      ff.swr_convert(movie->resampler, &out, samples, const_cast<const uint8_t **>(movie->frame->extended_data),
                     movie->frame->nb_samples);
  if (converted <= 0) return 0;
  *bytes = converted * movie->audioChannels * 2;
  return 1;
}

// Takes one decoded frame from a decoder: 1 got one, 0 needs more input, -1 finished. A frame that cannot be
// decoded is skipped, as FFmpeg's own player does: the decoder goes on with the next packet.
static int Receive(KitMovie *movie, AVCodecContext *decoder, int *done) {
  if (decoder == nullptr || *done) return -1;
  int result = ff.avcodec_receive_frame(decoder, movie->frame);
  if (result == 0) return 1;
  if (result == AVERROR(EAGAIN)) return 0;
  if (result != AVERROR_EOF && !movie->draining) return 0;
  *done = 1;
  return -1;
}

int KitMovieNext(KitMovie *movie, double *seconds, int *bytes) {
  *seconds = 0.0;
  *bytes = 0;
  if (movie->format == nullptr) return kitMovieEnd;
  for (;;) {
    int got = Receive(movie, movie->video, &movie->videoDone);
    if (got == 1) {
      *seconds = StreamSeconds(movie, movie->frame->best_effort_timestamp, movie->videoTimeBase);
      return kitMovieVideo;
    }
    int videoHungry = got == 0;
    got = Receive(movie, movie->audio, &movie->audioDone);
    if (got == 1) {
      *seconds = StreamSeconds(movie, movie->frame->best_effort_timestamp, movie->audioTimeBase);
      if (ConvertAudio(movie, bytes)) return kitMovieAudio;
      continue;
    }
    if (movie->draining) {
      if (movie->videoDone && (movie->audio == nullptr || movie->audioDone)) return kitMovieEnd;
      if (videoHungry || got == 0) return kitMovieEnd; // a decoder that wants input after the flush: give up
      continue;
    }
    int read = ff.av_read_frame(movie->format, movie->packet);
    // A damaged stretch of the file: the reader finds the next packet it can use, unless the file itself cannot
    // be read or the reader keeps failing without getting anywhere.
    AVIOContext *io = movie->format->pb;
    if (read < 0 && read != AVERROR_EOF && io != nullptr && !io->eof_reached && io->error == 0 &&
        ++movie->readErrors < kitMovieReadRetries)
      continue;
    if (read >= 0) movie->readErrors = 0;
    if (read < 0) {
      // The end of the file, or a read error: flush what the decoders still hold.
      if (read != AVERROR_EOF) movie->failed = 1;
      movie->draining = 1;
      ff.avcodec_send_packet(movie->video, nullptr);
      if (movie->audio != nullptr) ff.avcodec_send_packet(movie->audio, nullptr);
      continue;
    }
    AVCodecContext *decoder = nullptr;
    if (movie->packet->stream_index == movie->videoStream) decoder = movie->video;
    if (movie->packet->stream_index == movie->audioStream) decoder = movie->audio;
    // A packet the decoder refuses (damaged data) is dropped and the movie plays on from the next one.
    if (decoder != nullptr) ff.avcodec_send_packet(decoder, movie->packet);
    ff.av_packet_unref(movie->packet);
  }
}

static int UploadPicture(KitMovie *movie, AVFrame *picture, SDL_Texture *texture) {
  if (picture->format != AV_PIX_FMT_YUV420P && picture->format != AV_PIX_FMT_YUVJ420P) {
    movie->scaler = ff.sws_getCachedContext(
        movie->scaler, picture->width, picture->height, static_cast<AVPixelFormat>(picture->format), movie->width,
        movie->height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (movie->scaler == nullptr) return -1;
    if (movie->converted == nullptr) {
      movie->converted = ff.av_frame_alloc();
      if (movie->converted == nullptr) return -1;
      movie->converted->format = AV_PIX_FMT_YUV420P;
      movie->converted->width = movie->width;
      movie->converted->height = movie->height;
      if (ff.av_frame_get_buffer(movie->converted, 0) < 0) return -1;
    }
    ff.sws_scale(movie->scaler, picture->data, picture->linesize, 0, picture->height, movie->converted->data,
                 movie->converted->linesize);
    picture = movie->converted;
  } else if (picture->width != movie->width || picture->height != movie->height) {
    return -1; // a size change midway is not shown
  }
  return SDL_UpdateYUVTexture(texture, nullptr, picture->data[0], picture->linesize[0], picture->data[1],
                              picture->linesize[1], picture->data[2], picture->linesize[2]);
}

int KitMovieQueuePicture(KitMovie *movie, double seconds) {
  if (movie->queueCount == kitMovieQueueSize) return -1;
  int slot = (movie->queueFirst + movie->queueCount) % kitMovieQueueSize;
  if (movie->queue[slot] == nullptr) movie->queue[slot] = ff.av_frame_alloc();
  if (movie->queue[slot] == nullptr) return -1;
  ff.av_frame_unref(movie->queue[slot]);
  ff.av_frame_move_ref(movie->queue[slot], movie->frame);
  movie->queueTimes[slot] = seconds;
  movie->queueCount++;
  return 0;
}

int KitMovieUploadFirst(KitMovie *movie, SDL_Texture *texture) {
  if (movie->queueCount == 0) return -1;
  AVFrame *picture = movie->queue[movie->queueFirst];
  movie->queueFirst = (movie->queueFirst + 1) % kitMovieQueueSize;
  movie->queueCount--;
  int result = UploadPicture(movie, picture, texture);
  ff.av_frame_unref(picture);
  return result;
}

void KitMovieDraw(KitMovie *movie, SDL_Texture *texture) {
  SDL_Renderer *renderer = KitRenderer();
  if (renderer == nullptr) return;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_Rect dest{0, 0, movie->width, movie->height};
  // Larger than the screen in either direction: scaled down to fit, its proportions kept.
  if (movie->width > kitScreenWidth || movie->height > kitScreenHeight) {
    if (static_cast<long long>(movie->width) * kitScreenHeight >=
        static_cast<long long>(movie->height) * kitScreenWidth) {
      dest.w = kitScreenWidth;
      dest.h = static_cast<int>(static_cast<long long>(movie->height) * kitScreenWidth / movie->width);
    } else {
      dest.h = kitScreenHeight;
      dest.w = static_cast<int>(static_cast<long long>(movie->width) * kitScreenHeight / movie->height);
    }
  }
  dest.x = (kitScreenWidth - dest.w) / 2;
  dest.y = (kitScreenHeight - dest.h) / 2;
  SDL_RenderCopy(renderer, texture, nullptr, &dest);
}

void KitMovieClose(KitMovie *movie) {
  if (movie->video != nullptr) ff.avcodec_free_context(&movie->video);
  if (movie->audio != nullptr) ff.avcodec_free_context(&movie->audio);
  if (movie->resampler != nullptr) ff.swr_free(&movie->resampler);
  if (movie->scaler != nullptr) ff.sws_freeContext(movie->scaler);
  movie->scaler = nullptr;
  if (movie->frame != nullptr) ff.av_frame_free(&movie->frame);
  if (movie->converted != nullptr) ff.av_frame_free(&movie->converted);
  if (movie->packet != nullptr) ff.av_packet_free(&movie->packet);
  for (AVFrame *&queued : movie->queue) {
    if (queued != nullptr) ff.av_frame_free(&queued);
  }
  movie->queueCount = 0;
  if (movie->format != nullptr) ff.avformat_close_input(&movie->format);
  std::free(movie->audioOut);
  movie->audioOut = nullptr;
  movie->audioOutCapacity = 0;
}
