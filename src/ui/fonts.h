#pragma once

#include <QFont>
#include <QString>

// The windows' fonts. The faces they were designed with are not on Linux; Liberation
// Sans has Arial's metrics and stands in for the sans-serif faces.
namespace Fonts {

inline QFont sans(qreal pointSize, bool bold = false, bool underline = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace Fonts
