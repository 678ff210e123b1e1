#pragma once
// A notification for screen readers, and nothing on screen: each Say shows it anew with its
// new text, and Orca speaks a notification the moment it is shown. It is an object of the
// accessible tree only, a child of the window's client area.

#include <QObject>
#include <QString>

class QWidget;

class Announcement : public QObject {
public:
    explicit Announcement(QWidget* parent);

    void Say(const QString& text);
    const QString& Text() const { return text_; }
    int Count() const { return count_; }  // how many times it was said

private:
    QString text_;
    int count_ = 0;
};
