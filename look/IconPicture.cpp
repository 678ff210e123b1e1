#include "look/IconPicture.h"

#include "look/Canvas.h"
#include "look/Colours.h"

namespace IconPicture {

void Draw(Canvas& canvas, int size)
{
    // The well's block, one box inside the other, each edge as wide as the size allows.
    const int edge = size / kSmall > 1 ? size / kSmall : 1;
    const auto& palette = Colours::kTextModePalette;
    const Rgb layers[] = {Colours::kBlockEdge, palette[Colours::kBlockSecondEdge], palette[Colours::kBlockThirdEdge],
                          palette[Colours::kBlockFace]};
    int from = 0;
    int to = size - 1;
    for (const Rgb colour : layers) {
        if (from > to)
            break;  // too small for all four
        canvas.FilledBox(from, from, to, to, colour);
        from += edge;
        to -= edge;
    }
}

}  // namespace IconPicture
