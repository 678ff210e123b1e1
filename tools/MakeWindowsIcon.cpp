// Writes the program's icon as a .ico file: the look layer's picture at 16 and 32 pixels, each
// as a PNG image in 24-bit colour, which Windows reads in icons since Vista and which keeps the
// icon a few hundred bytes of the exe instead of four kilobytes. Runs on the build machine.

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "look/IconPicture.h"
#include "look/PixelCanvas.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void PutLittle(Bytes& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutBig(Bytes& out, std::uint32_t value)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void Chunk(Bytes& out, const char* type, const Bytes& body)
{
    PutBig(out, static_cast<std::uint32_t>(body.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBig(out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// The picture at this size as a PNG: 8-bit RGB with an opaque alpha channel. Wine reads a PNG
// without alpha with red and blue swapped; with it, Wine and Windows agree.
Bytes Png(int size)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    PixelCanvas canvas(Pixels{pixels.data(), size, size, size});
    IconPicture::Draw(canvas, size);

    Bytes raw;
    for (int y = 0; y < size; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < size; ++x) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * size + x];
            raw.push_back(static_cast<std::uint8_t>(pixel >> 16));
            raw.push_back(static_cast<std::uint8_t>(pixel >> 8));
            raw.push_back(static_cast<std::uint8_t>(pixel));
            raw.push_back(0xff);
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);

    Bytes header;
    PutBig(header, static_cast<std::uint32_t>(size));
    PutBig(header, static_cast<std::uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-windows-icon FILE.ico\n");
        return 2;
    }
    const int sizes[] = {IconPicture::kSmall, IconPicture::kLarge};
    const Bytes images[] = {Png(sizes[0]), Png(sizes[1])};
    Bytes out;
    PutLittle(out, 0, 2);
    PutLittle(out, 1, 2);  // an icon
    PutLittle(out, 2, 2);
    std::uint32_t offset = 6 + 2 * 16;
    for (int i = 0; i < 2; ++i) {
        if (images[i].empty())
            return 1;
        out.push_back(static_cast<std::uint8_t>(sizes[i]));
        out.push_back(static_cast<std::uint8_t>(sizes[i]));
        out.push_back(0);  // no palette
        out.push_back(0);
        PutLittle(out, 1, 2);   // planes
        PutLittle(out, 24, 2);  // bits per pixel
        PutLittle(out, static_cast<std::uint32_t>(images[i].size()), 4);
        PutLittle(out, offset, 4);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const Bytes& image : images)
        out.insert(out.end(), image.begin(), image.end());
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
