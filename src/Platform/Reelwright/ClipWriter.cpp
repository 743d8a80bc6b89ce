/*
 * Writes the packets of one video stream into an MP4 file without encoding them again. The file is
 * opened by Write at the first key packet, and time stamps are shifted to start near zero and keep
 * rising. Finish completes the file and tells whether it is usable, while the destructor closes
 * it.
 */
#include "Reelwright/ClipWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Reelwright {

CClipWriter::CClipWriter(std::string path) : m_path(std::move(path)), m_packet(av_packet_alloc()) {}

CClipWriter::~CClipWriter() {
    if (m_output != nullptr) {
        // Finish clears this flag, so the trailer is written here only for a clip that was never
        // finished.
        if (m_headerWritten) {
            av_write_trailer(m_output);
        }
        avio_closep(&m_output->pb);
        avformat_free_context(m_output);
    }
    av_packet_free(&m_packet);
}

bool CClipWriter::Begin(const AVStream* stream) {
    if (avformat_alloc_output_context2(&m_output, nullptr, "mp4", m_path.c_str()) < 0) {
        return false;
    }
    m_stream = avformat_new_stream(m_output, nullptr);
    if (m_stream == nullptr || avcodec_parameters_copy(m_stream->codecpar, stream->codecpar) < 0) {
        return false;
    }
    // Tag 0 lets the MP4 muxer choose a tag of its own instead of one from the source container.
    m_stream->codecpar->codec_tag = 0;
    m_stream->time_base = stream->time_base;
    if (avio_open(&m_output->pb, m_path.c_str(), AVIO_FLAG_WRITE) < 0 ||
        avformat_write_header(m_output, nullptr) < 0) {
        return false;
    }
    m_headerWritten = true;
    return true;
}

bool CClipWriter::Write(const AVPacket* packet, const AVStream* stream) {
    if (m_failed || m_packet == nullptr) {
        return false;
    }
    if (m_output == nullptr) {
        // A clip must begin with a picture that decodes on its own.
        if ((packet->flags & AV_PKT_FLAG_KEY) == 0) {
            return true;
        }
        if (!Begin(stream)) {
            m_failed = true;
            return false;
        }
        m_firstDts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
    }
    // Works on an own reference, so the caller's packet keeps its time stamps.
    if (av_packet_ref(m_packet, packet) < 0) {
        return false;
    }
    const std::int64_t dts = (packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts) - m_firstDts;
    // The recording loops: a packet from its start again continues the clip's time line.
    if (dts + m_offset <= m_lastDts) {
        // With a last dts of 1000 and a duration of 40, a packet at 0 gets offset 1040 and so
        // lands at 1040.
        m_offset = m_lastDts + std::max<std::int64_t>(packet->duration, 1) - dts;
    }
    m_packet->dts = dts + m_offset;
    m_packet->pts = (packet->pts != AV_NOPTS_VALUE ? packet->pts - m_firstDts : dts) + m_offset;
    m_lastDts = m_packet->dts;
    m_packet->stream_index = 0;
    // Writing the header may change the stream's time base, so the stamps are converted to the
    // final one.
    av_packet_rescale_ts(m_packet, stream->time_base, m_stream->time_base);
    m_packet->pos = -1;
    if (av_interleaved_write_frame(m_output, m_packet) < 0) {
        m_failed = true;
        return false;
    }
    ++m_packets;
    return true;
}

// False also covers a clip that never met a key packet and so has no file.
bool CClipWriter::Finish() {
    if (m_output == nullptr || m_failed || !m_headerWritten) {
        return false;
    }
    const bool written = av_write_trailer(m_output) == 0;
    m_headerWritten = false;
    return written && m_packets > 0;
}

} // namespace Reelwright
