#pragma once

#include <cstdint>
#include <string>

struct AVFormatContext;
struct AVPacket;
struct AVStream;

namespace Reelwright {

// Copies a playback's picture packets, from the first key picture on, into a new MP4 file.
class CClipWriter {
public:
    explicit CClipWriter(std::string path);
    ~CClipWriter();
    CClipWriter(const CClipWriter&) = delete;
    CClipWriter& operator=(const CClipWriter&) = delete;

    const std::string& Path() const { return m_path; }
    // False once the file cannot be written.
    bool Write(const AVPacket* packet, const AVStream* stream);
    // Finishes the file; false when nothing usable was written.
    bool Finish();

private:
    bool Begin(const AVStream* stream);

    std::string m_path;
    AVFormatContext* m_output = nullptr;
    AVStream* m_stream = nullptr;
    AVPacket* m_packet = nullptr;
    bool m_failed = false;
    bool m_headerWritten = false;
    std::int64_t m_firstDts = 0;
    std::int64_t m_lastDts = -1;
    std::int64_t m_offset = 0;
    std::int64_t m_packets = 0;
};

} // namespace Reelwright
