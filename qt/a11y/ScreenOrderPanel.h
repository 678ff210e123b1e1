#pragma once
// A panel whose controls reach assistive technology in the order the eye reads them, top to
// bottom and left to right, whatever order they were made (and are stacked) in. Objects of the
// accessible tree that are not widgets come after them.

#include <QWidget>

class ScreenOrderPanel : public QWidget {
public:
    explicit ScreenOrderPanel(QWidget* parent);
};
