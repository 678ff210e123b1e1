// Writes the program's icon as a .ico file: the look layer's picture at 16 and 32 pixels, in
// 24-bit colour, fully opaque. Runs on the build machine.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "look/IconPicture.h"
#include "look/PixelCanvas.h"

namespace {

void Put16(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

// One image of the icon: a bitmap header, the colours bottom row first, then the AND mask,
// all clear.
std::vector<std::uint8_t> Image(int size)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    PixelCanvas canvas(Pixels{pixels.data(), size, size, size});
    IconPicture::Draw(canvas, size);

    const int colourRow = (size * 3 + 3) / 4 * 4;
    const int maskRow = (size + 31) / 32 * 4;
    std::vector<std::uint8_t> out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(size * 2));  // colours and mask together
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);  // BI_RGB
    Put32(out, static_cast<std::uint32_t>((colourRow + maskRow) * size));
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const std::uint32_t pixel = pixels[static_cast<std::size_t>(y) * size + x];
            out.push_back(static_cast<std::uint8_t>(pixel));
            out.push_back(static_cast<std::uint8_t>(pixel >> 8));
            out.push_back(static_cast<std::uint8_t>(pixel >> 16));
        }
        out.resize(out.size() + static_cast<std::size_t>(colourRow - size * 3));
    }
    out.resize(out.size() + static_cast<std::size_t>(maskRow * size));
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-icon FILE.ico\n");
        return 2;
    }
    const int sizes[] = {IconPicture::kSmall, IconPicture::kLarge};
    std::vector<std::uint8_t> images[2] = {Image(sizes[0]), Image(sizes[1])};
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);  // an icon
    Put16(out, 2);
    std::uint32_t offset = 6 + 2 * 16;
    for (int i = 0; i < 2; ++i) {
        out.push_back(static_cast<std::uint8_t>(sizes[i]));
        out.push_back(static_cast<std::uint8_t>(sizes[i]));
        out.push_back(0);  // no palette
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 24);
        Put32(out, static_cast<std::uint32_t>(images[i].size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const auto& image : images)
        out.insert(out.end(), image.begin(), image.end());
    std::FILE* file = std::fopen(argv[1], "wb");
    if (!file || std::fwrite(out.data(), 1, out.size(), file) != out.size() || std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
