#include "qt/SongFace.h"

#include <QFontDatabase>
#include <QResource>

namespace SongFace {

namespace {

void Register()
{
    // Stored uncompressed, so the data is the executable's own pages and is not copied.
    const QResource face(QString::fromUtf8(kResource));
    const QByteArray data = face.uncompressedData();
    if (!data.isEmpty())
        QFontDatabase::addApplicationFontFromData(data);
}

}  // namespace

QString Family()
{
    const QString family = QString::fromUtf8(kFamily);
    if (!QFontDatabase::hasFamily(family))
        Register();
    return family;
}

}  // namespace SongFace
