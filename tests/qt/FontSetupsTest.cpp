// The panel on whatever fonts the system has, however fontconfig renders them. ctest runs this
// once on the machine's own setup, where it keeps the pictures (MORVEK_PANEL_WRITE), and again
// under fontconfig setups of its own (no font directories, only DejaVu; antialiasing off, full
// hinting with subpixel order, hinting off, no rules at all), where it compares with them
// (MORVEK_PANEL_DIR).

#include <QDir>
#include <QRawFont>

#include "qt/SongFace.h"
#include "tests/qt/SameImage.h"
#include "tests/qt/WindowFixture.h"
#include "look/Layout.h"

namespace {

// The right-hand panel: the preview, the labels, the instructions and the credits.
const QRect kPanel{Layout::kLabel1.left, 0, Layout::kClientSize.width - Layout::kLabel1.left,
                   Layout::kClientSize.height};

const QString kDigits = QStringLiteral("0123456789");

QString Missing(const QRawFont& face, const QString& text)
{
    QString missing;
    for (const char32_t character : text.toUcs4()) {
        if (!QChar::isSpace(character) && !face.supportsCharacter(character))
            missing += QString::fromUcs4(&character, 1);
    }
    return missing;
}

}  // namespace

class FontSetupTest : public WindowTest {
protected:
    void ExpectPanelAsInTheDefaultRun(const char* name)
    {
        const QImage panel = window.centralWidget()->grab(kPanel).toImage().convertToFormat(QImage::Format_RGB32);
        const QString file = QDir(qEnvironmentVariable("MORVEK_PANEL_DIR")).filePath(QString::fromUtf8(name) + QStringLiteral(".png"));
        if (qEnvironmentVariableIsSet("MORVEK_PANEL_WRITE")) {
            ASSERT_TRUE(panel.save(file)) << file.toStdString();
            return;
        }
        const QImage reference(file);
        ASSERT_FALSE(reference.isNull()) << file.toStdString();
        EXPECT_TRUE(SameImage(panel, reference.convertToFormat(QImage::Format_RGB32))) << name;
    }
};

TEST_F(FontSetupTest, ThePanelIsDrawnInOurFaceAsInTheDefaultRun)
{
    const auto check = [this](const char* when) {
        SCOPED_TRACE(when);
        for (QLabel* label : window.centralWidget()->findChildren<QLabel*>()) {
            SCOPED_TRACE(label->objectName().toStdString());
            QFont alone = label->font();
            alone.setStyleStrategy(QFont::NoFontMerging);
            const QRawFont face = QRawFont::fromFont(alone);
            EXPECT_EQ(face.familyName(), QString::fromUtf8(SongFace::kFamily));
            EXPECT_EQ(Missing(face, label->text() + kDigits).toStdString(), "");
        }
        ExpectPanelAsInTheDefaultRun(when);
    };
    // The window manager draws the caption; where Qt draws it (a Wayland decoration), it uses
    // the default font, and falls back to our face if nothing else has the characters.
    const QFontMetrics metrics(QGuiApplication::font());
    for (const char32_t character : window.windowTitle().toUcs4())
        EXPECT_TRUE(QChar::isSpace(character) || metrics.inFontUcs4(character)) << QString::fromUcs4(&character, 1).toStdString();
    check("before-start");
    Start(1, 0, 6, 1);
    check("after-start");
}
