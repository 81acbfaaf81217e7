/*
 * Measures contrast from sRGB relative luminance and steps a colour's lightness until it reaches a
 * ratio; also turns plain text into line-broken rich text.
 */
#include "common/gui/lisibilite.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace
{

double luminance(const QColor& c)
{
    const auto canal = [](double v) {
        // Decodes an sRGB channel to linear light: linear near black, a power curve above.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

} // namespace

namespace Fncts
{

double contraste(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    // The lighter luminance goes on top, so the order of the arguments does not matter; white on
    // black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor couleurLisible(const QColor& couleur, const QColor& fond, double ratio)
{
    if (contraste(couleur, fond) >= ratio) return couleur;
    // Towards white on a dark ground, towards black on a light one, the hue kept.
    const bool fondSombre = luminance(fond) < 0.18;
    const QColor hsl = couleur.toHsl();
    for (int pas = 1; pas <= 100; ++pas) {
        // Each step covers 1% of the room left toward 1 or 0, so the first passing step is the
        // least change; step 100 is pure white or black.
        const double l = fondSombre ? hsl.lightnessF() + (1.0 - hsl.lightnessF()) * pas / 100.0
                                    : hsl.lightnessF() * (100 - pas) / 100.0;
        const QColor essai = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), l);
        if (contraste(essai, fond) >= ratio) return essai.toRgb();
    }
    return fondSombre ? QColor(Qt::white) : QColor(Qt::black);
}

QString infoBulle(const QString& texte)
{
    static const QRegularExpression finsDeLigne(QStringLiteral("\r\n|\r|\n"));
    QStringList lignes = texte.split(finsDeLigne);
    for (QString& ligne : lignes)
        ligne = ligne.toHtmlEscaped();
    // Rich text: Qt wraps it to a reading width.
    return u"<qt>"_qs + lignes.join(u"<br>"_qs) + u"</qt>"_qs;
}

} // namespace Fncts
