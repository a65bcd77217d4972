/*
 * Turns stereo samples into the bytes of a WAV or MP3 file, held in a string. The WAV is written
 * by hand, a header of fixed fields and then the samples with left and right in turn. The MP3
 * comes from LAME, which has to be configured, started, fed, flushed and asked for its tag in that
 * order.
 */
#include "bake/sounds/Encode.h"

#include <lame/lame.h>

#include <cstdint>
#include <memory>

#include "engine/core/Error.h"

namespace bake::sounds {
namespace {

constexpr int kKilobitsPerSecond = 160;
constexpr int kEncoderEffort = 7;         ///< From 0, slowest, to 9.
constexpr std::size_t kFlushRoom = 7200;  ///< Bytes, as LAME asks.

void AppendLittleEndian(std::string& file, std::size_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<char>(value >> (8 * i)));
}

// Results from 0 up pass through, so a call that returns a byte count can be wrapped where it
// stands.
int Checked(int result) {
    if (result < 0) throw engine::Error("the MP3 encoder failed with code {}", result);
    return result;
}

}  // namespace

std::string EncodeWav(const Stereo& sound) {
    constexpr std::size_t kFrameBytes = 4;
    const std::size_t dataBytes = sound.Size() * kFrameBytes;

    std::string file = "RIFF";
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the head of the data chunk, then the data.
    AppendLittleEndian(file, 36 + dataBytes, 4);
    file += "WAVEfmt ";
    AppendLittleEndian(file, 16, 4);  // The size of this chunk.
    AppendLittleEndian(file, 1, 2);   // Plain samples,
    AppendLittleEndian(file, 2, 2);   // in two channels.
    AppendLittleEndian(file, kSampleRate, 4);
    AppendLittleEndian(file, kSampleRate * kFrameBytes, 4);
    AppendLittleEndian(file, kFrameBytes, 2);
    AppendLittleEndian(file, 16, 2);  // Bits in a sample.
    file += "data";
    AppendLittleEndian(file, dataBytes, 4);
    for (std::size_t i = 0; i < sound.Size(); ++i) {
        for (const float sample : {sound.left[i], sound.right[i]}) {
            // The cast keeps the two's complement bits of negative samples: -0.5 becomes -16384,
            // stored as the bytes 00 C0.
            AppendLittleEndian(file, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), 2);
        }
    }
    return file;
}

std::string EncodeMp3(const Stereo& sound) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> owner(lame_init(), &lame_close);
    lame_global_flags* lame = owner.get();
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_brate(lame, kKilobitsPerSecond);
    lame_set_quality(lame, kEncoderEffort);
    Checked(lame_init_params(lame));

    // LAME's worst case is 1.25 bytes for a sample plus the flush room; the second flush room is
    // for the flush itself.
    std::vector<unsigned char> file(sound.Size() * 5 / 4 + 2 * kFlushRoom);
    const int room = static_cast<int>(file.size());
    int size = Checked(lame_encode_buffer_ieee_float(lame, sound.left.data(), sound.right.data(),
                                                     static_cast<int>(sound.Size()), file.data(), room));
    size += Checked(lame_encode_flush(lame, file.data() + size, room - size));
    // Must follow the flush, as the totals are not known before it.
    lame_get_lametag_frame(lame, file.data(), file.size());  // Fills the frame that was left blank for it.
    return {file.begin(), file.begin() + size};
}

}  // namespace bake::sounds
