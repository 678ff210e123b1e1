#pragma once
// How assistive technology sees a drawing area: a canvas with the area's name, rather than
// the plain frame it is built on.

namespace AccessibleArea {

// Once per program; later calls do nothing.
void Install();

}  // namespace AccessibleArea
