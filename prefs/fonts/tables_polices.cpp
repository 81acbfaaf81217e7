#include "prefs/fonts/tables_polices.h"

#include "common/alerte.h"
#include "common/files/ecriture_sure.h"
#include "prefs/fonts/classement_polices.h"
#include "prefs/settings/dossier_pref.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QRegularExpression>

namespace Fncts
{

namespace
{

// The cache's one line end, for writing and, after conversion, for reading.
constexpr QChar FinLigneCache = u'\n';

// The cache text as last read, to write the file only when the list changed.
QString& TexteCacheLu()
{
    static QString texte;
    return texte;
}

QString CheminCache()
{
    return DossierPref.isEmpty() ? QString() : QDir(DossierPref).filePath(NomCachePolices.toString());
}

// The system entry first: the first of the four marked "System" entries
// found is moved to the front, or "⍯System" is put there.
void SystemeEnTete()
{
    for (const QChar marque : {MarquePleine, MarqueChiffresPonct, MarqueChiffres, MarqueInegale}) {
        const qsizetype i = TabFontNoms.indexOf(marque + NomPoliceSysteme.toString());
        if (i >= 0) {
            TabFontNoms.move(i, 0);
            return;
        }
    }
    TabFontNoms.prepend(MarqueInegale + NomPoliceSysteme.toString());
}

void ChargerCache()
{
    TabFontNoms.clear();
    QFile fichier(CheminCache());
    if (CheminCache().isEmpty() || !fichier.exists() || !fichier.open(QIODevice::ReadOnly)) {
        TabFontNoms.append(MarqueInegale + NomPoliceSysteme.toString());
        return;
    }
    QString texte = QString::fromUtf8(fichier.readAll());
    static const QRegularExpression finsDeLigne(QStringLiteral("\r\n|\r|\n"));
    texte.replace(finsDeLigne, QString(FinLigneCache));
    texte.remove(u'\t');
    TexteCacheLu() = texte;
    for (const QString& ligne : texte.split(FinLigneCache))
        if (ligne.size() >= 2) TabFontNoms.append(ligne);
    SystemeEnTete();
}

void SauverCache()
{
    const QString texte = TabFontNoms.join(FinLigneCache) + FinLigneCache;
    if (texte.compare(TexteCacheLu(), Qt::CaseInsensitive) == 0 || CheminCache().isEmpty()) return;
    if (EcrireFichierSur(CheminCache(), texte.toUtf8()) != IssueEcriture::Ecrit) {
        BeepNbT(3);
        AlerteErreur(QStringLiteral("CreerTabFonts, problem while writing file!"));
        return;
    }
    TexteCacheLu() = texte;
}

qint16 IndexPremier(const QString& nom)
{
    for (qsizetype i = 0; i < TabFontNoms.size(); ++i)
        if (NomPoliceEntree(int(i)).compare(nom, Qt::CaseInsensitive) == 0) return qint16(i);
    return 0;
}

qint16 IndexDernier(const QString& nom)
{
    for (qsizetype i = TabFontNoms.size() - 1; i > 0; --i)
        if (NomPoliceEntree(int(i)).compare(nom, Qt::CaseInsensitive) == 0) return qint16(i);
    return 0;
}

qint16 IndexTexte(const QStringList& table, const QString& texte)
{
    const qsizetype i = table.indexOf(texte);
    return i < 0 ? qint16(0) : qint16(i);
}

} // namespace

QString NomPoliceEntree(int index)
{
    if (index < 0 || index >= TabFontNoms.size()) return {};
    return TabFontNoms.at(index).mid(1);
}

qint16 CreerTabFonts(const QString& nom, int mode)
{
    switch (mode) {
    case 0:
        TabFontTailles = {u"0"_qs, u"6"_qs, u"7"_qs, u"8"_qs, u"9"_qs, u"10"_qs,
                          u"11"_qs, u"12"_qs, u"13"_qs, u"14"_qs, u"15"_qs, u"16"_qs};
        TabFontHauts = {u"0"_qs, u"+1"_qs, u"+2"_qs, u"+3"_qs, u"+4"_qs, u"+5"_qs, u"+6"_qs};
        ChargerCache();
        return IndexPremier(nom);
    case 1:
        SauverCache();
        return 0;
    case 2:
        TabFontNoms = ClasserPolices(QFontDatabase::families());
        return IndexDernier(nom);
    default:
        AlerteErreur(QStringLiteral("Fncts - CreerTabFonts. CetInd = %1").arg(mode));
        return 0;
    }
}

void RemplirContextePolices(ContextePrefs& contexte)
{
    contexte.indexPolice = [](const QStringList& textes) {
        const qint16 nom = CreerTabFonts(textes.value(0), 0);
        return std::array<qint16, 3>{nom, IndexTexte(TabFontTailles, textes.value(1)),
                                     IndexTexte(TabFontHauts, textes.value(2))};
    };
    contexte.textesPolice = [](const std::array<qint16, 3>& i) {
        return QStringList{NomPoliceEntree(i[0]), TabFontTailles.value(i[1]), TabFontHauts.value(i[2])};
    };
    contexte.sauverCachePolices = [] { CreerTabFonts(QString(), 1); };
}

} // namespace Fncts
