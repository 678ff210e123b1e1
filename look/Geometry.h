#pragma once
// Sizes and rectangles in whole units: pixels of a 96 dpi screen for the window's layout, a
// drawing area's own units for the drawing, device pixels once scaled.

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const Size&, const Size&) = default;
};

// left, top, width, height. Right() and Bottom() are one past the last column and row.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return left + width; }
    constexpr int Bottom() const { return top + height; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr Size Extent() const { return {width, height}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// The box with corners (x1, y1) and (x2, y2), both covered; the corners may come in any order.
constexpr Rect BoxBetween(int x1, int y1, int x2, int y2)
{
    const int left = x1 < x2 ? x1 : x2;
    const int top = y1 < y2 ? y1 : y2;
    const int right = x1 < x2 ? x2 : x1;
    const int bottom = y1 < y2 ? y2 : y1;
    return {left, top, right - left + 1, bottom - top + 1};
}

// What two rectangles share; empty (all zero) when nothing.
constexpr Rect Intersect(const Rect& a, const Rect& b)
{
    const int left = a.left > b.left ? a.left : b.left;
    const int top = a.top > b.top ? a.top : b.top;
    const int right = a.Right() < b.Right() ? a.Right() : b.Right();
    const int bottom = a.Bottom() < b.Bottom() ? a.Bottom() : b.Bottom();
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

// The smallest rectangle holding both; an empty one adds nothing.
constexpr Rect Union(const Rect& a, const Rect& b)
{
    if (a.Empty())
        return b.Empty() ? Rect{} : b;
    if (b.Empty())
        return a;
    const int left = a.left < b.left ? a.left : b.left;
    const int top = a.top < b.top ? a.top : b.top;
    const int right = a.Right() > b.Right() ? a.Right() : b.Right();
    const int bottom = a.Bottom() > b.Bottom() ? a.Bottom() : b.Bottom();
    return {left, top, right - left, bottom - top};
}
