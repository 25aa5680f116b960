// Test movies: MPEG-4 pictures and PCM sound in a Matroska file.
#include "support/test_movie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstring>

namespace {

// State shared by Write and Drain. MakeDamagedTestMovie frees every member whatever Write returns,
// so Write may return early on any failure.
struct Writer {
  AVFormatContext *format = nullptr;
  AVCodecContext *video = nullptr, *audio = nullptr;
  AVStream *videoStream = nullptr, *audioStream = nullptr;
  AVPacket *packet = nullptr;
  AVFrame *frame = nullptr;
  const char *codec = "mpeg4";
  int damageEvery = 0; // every n-th picture packet gets garbage in the second half of its data
  // Counts the picture packets seen while damaging is on, to pick every n-th one.
  int videoPackets = 0;
};

// Sends one frame, or nullptr to flush the encoder at the end, then writes every packet it has
// ready; EAGAIN means it wants more input and EOF means a flush has finished.
bool Drain(Writer &w, AVCodecContext *codec, AVStream *stream, const AVFrame *input) {
  if (avcodec_send_frame(codec, input) < 0) return false;
  for (;;) {
    int result = avcodec_receive_packet(codec, w.packet);
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
    if (result < 0) return false;
    // With damageEvery 3 the counter runs 0, 1, 2, so the third packet and every third after it
    // are damaged.
    if (codec == w.video && w.damageEvery > 0 && w.videoPackets++ % w.damageEvery == w.damageEvery - 1) {
      // A fixed seed gives the same garbage on every run.
      unsigned noise = 12345;
      for (int i = w.packet->size / 2; i < w.packet->size; i++) {
        noise = noise * 1103515245u + 12345u;
        w.packet->data[i] = static_cast<uint8_t>(noise >> 16);
      }
    }
    // The muxer may change the stream's time base while writing the header, so timestamps are
    // converted from the encoder's.
    av_packet_rescale_ts(w.packet, codec->time_base, stream->time_base);
    w.packet->stream_index = stream->index;
    if (av_interleaved_write_frame(w.format, w.packet) < 0) return false;
  }
}

bool Write(Writer &w, const std::string &path, int frames, int fps, int width, int height, int soundMs) {
  // MPEG-2 pictures go into an MPEG program stream, as on a DVD or a capture card; the rest into Matroska.
  const char *container = std::strcmp(w.codec, "mpeg2video") == 0 ? "mpeg" : "matroska";
  if (avformat_alloc_output_context2(&w.format, nullptr, container, path.c_str()) < 0) return false;
  const AVCodec *videoCodec = avcodec_find_encoder_by_name(w.codec);
  if (videoCodec == nullptr) return false;
  w.videoStream = avformat_new_stream(w.format, nullptr);
  w.video = avcodec_alloc_context3(videoCodec);
  w.video->width = width;
  w.video->height = height;
  w.video->pix_fmt = AV_PIX_FMT_YUV420P;
  w.video->time_base = AVRational{1, fps};
  w.video->framerate = AVRational{fps, 1};
  // A key picture every 4 pictures, so decoding can recover soon after a damaged packet.
  w.video->gop_size = 4;
  // Containers that keep codec headers themselves need them out of the bitstream.
  if (w.format->oformat->flags & AVFMT_GLOBALHEADER) w.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (avcodec_open2(w.video, videoCodec, nullptr) < 0) return false;
  avcodec_parameters_from_context(w.videoStream->codecpar, w.video);
  w.videoStream->time_base = w.video->time_base;
  const int rate = 22050;
  if (soundMs > 0) {
    const AVCodec *audioCodec = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    w.audioStream = avformat_new_stream(w.format, nullptr);
    w.audio = avcodec_alloc_context3(audioCodec);
    w.audio->sample_fmt = AV_SAMPLE_FMT_S16;
    w.audio->sample_rate = rate;
    av_channel_layout_default(&w.audio->ch_layout, 1);
    w.audio->time_base = AVRational{1, rate};
    if (avcodec_open2(w.audio, audioCodec, nullptr) < 0) return false;
    avcodec_parameters_from_context(w.audioStream->codecpar, w.audio);
    w.audioStream->time_base = w.audio->time_base;
  }
  // The file is opened only after every stream is set up, since the header describes all of them.
  if (avio_open(&w.format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return false;
  if (avformat_write_header(w.format, nullptr) < 0) return false;
  w.packet = av_packet_alloc();
  w.frame = av_frame_alloc();
  // Sound and pictures are written in time order, so the file interleaves them as a real one does.
  int totalSamples = static_cast<int>(static_cast<long long>(rate) * soundMs / 1000);
  int samplesDone = 0, picture = 0;
  while (picture < frames || samplesDone < totalSamples) {
    // 1e9 stands for "done", so a finished track always loses the comparison below.
    double pictureTime = picture < frames ? static_cast<double>(picture) / fps : 1e9;
    double soundTime = samplesDone < totalSamples ? static_cast<double>(samplesDone) / rate : 1e9;
    av_frame_unref(w.frame);
    // Ties go to pictures. At 10 fps, picture 0 is written at 0 s, then sound chunks of 1024
    // samples at 0, 0.046 and 0.093 s, then picture 1 at 0.1 s.
    if (pictureTime <= soundTime) {
      w.frame->format = AV_PIX_FMT_YUV420P;
      w.frame->width = width;
      w.frame->height = height;
      if (av_frame_get_buffer(w.frame, 0) < 0) return false;
      for (int plane = 0; plane < 3; plane++) {
        // In 4:2:0 the two colour planes have half the rows and half the width; filling them with
        // 128 leaves each picture grey.
        int rows = plane == 0 ? height : height / 2;
        for (int y = 0; y < rows; y++) {
          std::memset(w.frame->data[plane] + y * w.frame->linesize[plane], plane == 0 ? 40 + picture * 10 : 128,
                      plane == 0 ? width : width / 2);
        }
      }
      w.frame->pts = picture++;
      if (!Drain(w, w.video, w.videoStream, w.frame)) return false;
    } else {
      // Chunks hold 1024 samples; the last one holds what remains.
      int count = totalSamples - samplesDone < 1024 ? totalSamples - samplesDone : 1024;
      w.frame->format = AV_SAMPLE_FMT_S16;
      w.frame->sample_rate = rate;
      av_channel_layout_default(&w.frame->ch_layout, 1);
      w.frame->nb_samples = count;
      if (av_frame_get_buffer(w.frame, 0) < 0) return false;
      int16_t *samples = reinterpret_cast<int16_t *>(w.frame->data[0]);
      for (int i = 0; i < count; i++) samples[i] = static_cast<int16_t>(6000 * std::sin((samplesDone + i) * 0.05));
      // The audio time base is one sample, so the timestamp is the count of samples already
      // written.
      w.frame->pts = samplesDone;
      samplesDone += count;
      if (!Drain(w, w.audio, w.audioStream, w.frame)) return false;
    }
  }
  // Flushing returns the pictures the encoder still holds.
  if (!Drain(w, w.video, w.videoStream, nullptr)) return false;
  if (w.audio != nullptr && !Drain(w, w.audio, w.audioStream, nullptr)) return false;
  return av_write_trailer(w.format) == 0;
}

} // namespace

// An undamaged MPEG-4 movie.
bool MakeTestMovie(const std::string &path, int frames, int fps, int width, int height, int soundMs) {
  return MakeDamagedTestMovie(path, "mpeg4", 0, frames, fps, width, height, soundMs);
}

bool MakeDamagedTestMovie(const std::string &path, const char *codec, int damageEvery, int frames, int fps,
                          int width, int height, int soundMs) {
  Writer w;
  w.codec = codec;
  w.damageEvery = damageEvery;
  bool made = Write(w, path, frames, fps, width, height, soundMs);
  av_frame_free(&w.frame);
  av_packet_free(&w.packet);
  avcodec_free_context(&w.video);
  avcodec_free_context(&w.audio);
  // The I/O context exists only when avio_open succeeded, so it is closed only then, before the
  // format context is freed.
  if (w.format != nullptr) {
    if (w.format->pb != nullptr) avio_closep(&w.format->pb);
    avformat_free_context(w.format);
  }
  return made;
}
