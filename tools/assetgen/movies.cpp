// Movie encoding with FFmpeg: frames drawn on a canvas, converted to YUV and written with their sound track.
// Encoders and muxer run single-threaded with the bit-exact flags, so two runs give the same bytes.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <vector>

#include "movie_frames.h"
#include "movies.h"
#include "words.h"

namespace {

// Holds every FFmpeg object of one movie, so Close can free whatever was created, whichever step
// failed.
struct Encoder {
  AVFormatContext *format = nullptr;
  AVCodecContext *video = nullptr, *audio = nullptr;
  AVStream *videoStream = nullptr, *audioStream = nullptr;
  AVPacket *packet = nullptr;
};

// Moves every packet the encoder has ready into the file; EAGAIN (needs more input) and EOF
// (flushed) both end the loop as success. Timestamps go from the codec's time base to the
// stream's, which the muxer may change when it writes the header.
bool Drain(Encoder &e, AVCodecContext *ctx, AVStream *stream) {
  while (true) {
    int ret = avcodec_receive_packet(ctx, e.packet);
    if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) return true;
    if (ret < 0) return false;
    av_packet_rescale_ts(e.packet, ctx->time_base, stream->time_base);
    e.packet->stream_index = stream->index;
    if (av_interleaved_write_frame(e.format, e.packet) < 0) return false;
  }
}

// Each free call nulls its pointer, so Close can run on a partly built Encoder; the file is closed
// only if avio_open opened it.
void Close(Encoder &e) {
  avcodec_free_context(&e.video);
  avcodec_free_context(&e.audio);
  av_packet_free(&e.packet);
  if (e.format) {
    if (e.format->pb) avio_closep(&e.format->pb);
    avformat_free_context(e.format);
    e.format = nullptr;
  }
}

} // namespace

bool MovieHasWords(const AssetEntry &entry) {
  // lengthMs * movieFps / 1000 rounds down, the same count WriteMovie uses, so exactly the frames
  // that will be encoded are checked.
  const int frames = entry.lengthMs * movieFps / 1000;
  // Recording is on only while every frame is painted, so PaintedTexts lists each text the movie
  // asks for; it is turned off before returning.
  RecordPaintedTexts(true);
  Canvas c = NewCanvas(entry.width, entry.height, 0);
  for (int frame = 0; frame < frames; ++frame) PaintMovieFrame(entry.path, frame, frames, c);
  bool words = false;
  for (const PaintedText &text : PaintedTexts()) words = words || HasEnglishWords(text.asked);
  RecordPaintedTexts(false);
  return words;
}

bool WriteMovie(const AssetEntry &entry, const std::string &outPath) {
  av_log_set_level(AV_LOG_ERROR); // the encoders' notes on rounding are of no interest here
  Encoder e;
  const int w = entry.width, h = entry.height;
  const int frames = entry.lengthMs * movieFps / 1000;
  // The mpeg muxer, chosen by name and not by the file's extension, writes an MPEG program stream.
  if (avformat_alloc_output_context2(&e.format, nullptr, "mpeg", outPath.c_str()) < 0) return false;
  e.format->flags |= AVFMT_FLAG_BITEXACT;

  const AVCodec *vcodec = avcodec_find_encoder(AV_CODEC_ID_MPEG1VIDEO);
  const AVCodec *acodec = avcodec_find_encoder(AV_CODEC_ID_MP2);
  e.packet = av_packet_alloc();
  if (!vcodec || !acodec || !e.packet) return Close(e), false;

  e.videoStream = avformat_new_stream(e.format, nullptr);
  e.video = avcodec_alloc_context3(vcodec);
  e.video->width = w;
  e.video->height = h;
  e.video->time_base = AVRational{1, movieFps};
  e.video->framerate = AVRational{movieFps, 1};
  e.video->pix_fmt = AV_PIX_FMT_YUV420P;
  // A key frame every 12 frames and no B-frames, so packets leave the encoder in display order.
  e.video->gop_size = 12;
  e.video->max_b_frames = 0;
  e.video->bit_rate = 3000000;
  e.video->rc_max_rate = 6000000;
  e.video->rc_buffer_size = 1835008;
  e.video->thread_count = 1;
  e.video->flags |= AV_CODEC_FLAG_BITEXACT;
  if (e.format->oformat->flags & AVFMT_GLOBALHEADER) e.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(e.video, vcodec, nullptr) < 0) return Close(e), false;
  avcodec_parameters_from_context(e.videoStream->codecpar, e.video);
  e.videoStream->time_base = e.video->time_base;

  e.audioStream = avformat_new_stream(e.format, nullptr);
  e.audio = avcodec_alloc_context3(acodec);
  e.audio->sample_fmt = AV_SAMPLE_FMT_S16;
  e.audio->sample_rate = movieAudioRate;
  av_channel_layout_default(&e.audio->ch_layout, 2);
  e.audio->bit_rate = 192000;
  e.audio->time_base = AVRational{1, movieAudioRate};
  e.audio->thread_count = 1;
  e.audio->flags |= AV_CODEC_FLAG_BITEXACT;
  if (avcodec_open2(e.audio, acodec, nullptr) < 0) return Close(e), false;
  avcodec_parameters_from_context(e.audioStream->codecpar, e.audio);
  e.audioStream->time_base = e.audio->time_base;

  if (avio_open(&e.format->pb, outPath.c_str(), AVIO_FLAG_WRITE) < 0) return Close(e), false;
  AVDictionary *options = nullptr;
  if (avformat_write_header(e.format, &options) < 0) return Close(e), false;

  // Sound track: the whole movie's samples at once, cut into encoder frames.
  std::vector<float> sound = MovieSound(entry.path, frames * movieAudioRate / movieFps);
  // The MP2 encoder takes a fixed number of samples per frame, so audio is sent in blocks of this
  // size.
  const int frameSize = e.audio->frame_size;
  int64_t audioPts = 0;

  // On a little-endian machine a canvas pixel 0x00RRGGBB lies in memory as B, G, R, 0, which is
  // what BGR0 reads.
  SwsContext *sws = sws_getContext(w, h, AV_PIX_FMT_BGR0, w, h, AV_PIX_FMT_YUV420P,
                                   SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
  AVFrame *picture = av_frame_alloc();
  AVFrame *samples = av_frame_alloc();
  bool ok = sws && picture && samples;
  picture->format = AV_PIX_FMT_YUV420P;
  picture->width = w;
  picture->height = h;
  ok = ok && av_frame_get_buffer(picture, 0) >= 0;
  Canvas canvas = NewCanvas(w, h, 0);
  for (int i = 0; ok && i < frames; ++i) {
    PaintMovieFrame(entry.path, i, frames, canvas);
    // The encoder may still hold a reference to the previous buffer, so the frame is made writable
    // before it is overwritten.
    ok = av_frame_make_writable(picture) >= 0;
    const uint8_t *src[1] = {reinterpret_cast<const uint8_t *>(canvas.pixels.data())};
    int stride[1] = {w * 4};
    sws_scale(sws, src, stride, 0, h, picture->data, picture->linesize);
    picture->pts = i;
    ok = ok && avcodec_send_frame(e.video, picture) >= 0 && Drain(e, e.video, e.videoStream);
    // Audio up to the end of this video frame.
    int64_t audioEnd = static_cast<int64_t>(i + 1) * movieAudioRate / movieFps;
    while (ok && audioPts < audioEnd && audioPts < static_cast<int64_t>(sound.size())) {
      samples->format = AV_SAMPLE_FMT_S16;
      samples->nb_samples = frameSize;
      samples->sample_rate = movieAudioRate;
      av_channel_layout_default(&samples->ch_layout, 2);
      ok = av_frame_get_buffer(samples, 0) >= 0;
      int16_t *out = reinterpret_cast<int16_t *>(samples->data[0]);
      for (int k = 0; k < frameSize; ++k) {
        size_t at = static_cast<size_t>(audioPts + k);
        float v = at < sound.size() ? sound[at] : 0.0f;
        // Clamped to [-1, 1] before scaling so loud mixes clip instead of wrapping in 16 bits;
        // each mono sample goes to both channels.
        v = v > 1 ? 1 : (v < -1 ? -1 : v);
        out[2 * k] = out[2 * k + 1] = static_cast<int16_t>(v * 32767);
      }
      samples->pts = audioPts;
      audioPts += frameSize;
      ok = ok && avcodec_send_frame(e.audio, samples) >= 0 && Drain(e, e.audio, e.audioStream);
      // Unreferencing lets av_frame_get_buffer allocate a fresh buffer for the next block.
      av_frame_unref(samples);
    }
  }
  // A null frame flushes each encoder; the trailer is written only if every step before succeeded.
  ok = ok && avcodec_send_frame(e.video, nullptr) >= 0 && Drain(e, e.video, e.videoStream);
  ok = ok && avcodec_send_frame(e.audio, nullptr) >= 0 && Drain(e, e.audio, e.audioStream);
  ok = ok && av_write_trailer(e.format) >= 0;
  // Freed whether encoding succeeded or not.
  av_frame_free(&picture);
  av_frame_free(&samples);
  sws_freeContext(sws);
  Close(e);
  return ok;
}
