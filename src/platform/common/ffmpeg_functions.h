// The FFmpeg functions the movie decoder calls, gathered in one table: on Linux they are looked up when the first
// movie is opened (movie_load_posix.cpp), on Windows FFmpeg is linked into the program (movie_load_win32.cpp).
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#define KIT_FFMPEG_FUNCTIONS(F)             \
  F(avformat, avformat_open_input)          \
  F(avformat, avformat_find_stream_info)    \
  F(avformat, avformat_close_input)         \
  F(avformat, av_find_best_stream)          \
  F(avformat, av_read_frame)                \
  F(avformat, av_guess_frame_rate)          \
  F(avcodec, avcodec_find_decoder)          \
  F(avcodec, avcodec_alloc_context3)        \
  F(avcodec, avcodec_parameters_to_context) \
  F(avcodec, avcodec_open2)                 \
  F(avcodec, avcodec_free_context)          \
  F(avcodec, avcodec_send_packet)           \
  F(avcodec, avcodec_receive_frame)         \
  F(avcodec, av_packet_alloc)               \
  F(avcodec, av_packet_free)                \
  F(avcodec, av_packet_unref)               \
  F(avutil, av_log_set_level)               \
  F(avutil, av_frame_alloc)                 \
  F(avutil, av_frame_free)                  \
  F(avutil, av_frame_unref)                 \
  F(avutil, av_frame_move_ref)              \
  F(avutil, av_frame_get_buffer)            \
  F(avutil, av_channel_layout_default)      \
  F(avutil, av_channel_layout_uninit)       \
  F(swresample, swr_alloc_set_opts2)        \
  F(swresample, swr_init)                   \
  F(swresample, swr_free)                   \
  F(swresample, swr_get_out_samples)        \
  F(swresample, swr_convert)                \
  F(swscale, sws_getCachedContext)          \
  F(swscale, sws_scale)                     \
  F(swscale, sws_freeContext)

struct KitFfmpeg {
#define KIT_FFMPEG_MEMBER(library, name) decltype(&::name) name;
  KIT_FFMPEG_FUNCTIONS(KIT_FFMPEG_MEMBER)
#undef KIT_FFMPEG_MEMBER
};
// Fills the table; false when a library or function is missing.
bool KitLoadFfmpeg(KitFfmpeg *ff);
