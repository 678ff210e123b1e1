#pragma once
// The drop timer's intervals that belong to the window rather than to the rules (ms).

namespace Intervals {

inline constexpr int kTimer1Interval = 250;  // until the first game sets its own
inline constexpr int kFastDropInterval = 10;  // while Down is held

}  // namespace Intervals
