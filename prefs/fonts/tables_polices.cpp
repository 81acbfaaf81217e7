/*
 * Keeps the font-choice tables: marked family names with the system entry at index 0, fixed size
 * and height tables, and a UTF-8 cache file. creerTabFonts loads the tables from the cache in mode
 * 0, reclassifies the installed fonts in mode 2, and writes the cache back in mode 1 only when its
 * text changed. remplirContextePolices wraps these modes in lambdas that hold the tables by
 * reference and turn stored texts into three indices and back.
 */
#include "prefs/fonts/tables_polices.h"

#include "common/alerte.h"
#include "common/files/ecriture_sure.h"
#include "prefs/fonts/classement_polices.h"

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

// The system entry first: the first of the four marked "System" entries
// found is moved to the front, or "⍯System" is put there.
void systemeEnTete(QStringList& noms)
{
    for (const QChar marque : {MarquePleine, MarqueChiffresPonct, MarqueChiffres, MarqueInegale}) {
        const qsizetype i = noms.indexOf(marque + NomPoliceSysteme.toString());
        if (i >= 0) {
            noms.move(i, 0);
            return;
        }
    }
    noms.prepend(MarqueInegale + NomPoliceSysteme.toString());
}

void chargerCache(TablesPolices& t)
{
    t.noms.clear();
    QFile fichier(t.cache);
    // Without a readable cache, the names hold only the system entry marked uneven, so index 0
    // still names "System".
    if (t.cache.isEmpty() || !fichier.exists() || !fichier.open(QIODevice::ReadOnly)) {
        t.noms.append(MarqueInegale + NomPoliceSysteme.toString());
        return;
    }
    QString texte = QString::fromUtf8(fichier.readAll());
    static const QRegularExpression finsDeLigne(QStringLiteral("\r\n|\r|\n"));
    // All line ends become '\n' and tabs are removed before `texteLu` is kept. A file with "\r\n"
    // ends therefore compares equal to the joined list and is not rewritten.
    texte.replace(finsDeLigne, QString(FinLigneCache));
    texte.remove(u'\t');
    t.texteLu = texte;
    for (const QString& ligne : texte.split(FinLigneCache))
        if (ligne.size() >= 2) t.noms.append(ligne);
    systemeEnTete(t.noms);
}

void sauverCache(TablesPolices& t)
{
    const QString texte = t.noms.join(FinLigneCache) + FinLigneCache;
    // The comparison ignores case, so a list that differs from the file only in letter case is not
    // written.
    if (texte.compare(t.texteLu, Qt::CaseInsensitive) == 0 || t.cache.isEmpty()) return;
    if (ecrireFichierSur(t.cache, texte.toUtf8()) != IssueEcriture::Ecrit) {
        beepNbT(3);
        alerteErreur(QStringLiteral("CreerTabFonts, problem while writing file!"));
        return;
    }
    t.texteLu = texte;
}

qint16 indexPremier(const TablesPolices& t, const QString& nom)
{
    for (qsizetype i = 0; i < t.noms.size(); ++i)
        if (nomPoliceEntree(t, int(i)).compare(nom, Qt::CaseInsensitive) == 0) return qint16(i);
    return 0;
}

qint16 indexDernier(const TablesPolices& t, const QString& nom)
{
    // Scans from the end and stops before entry 0, which is the result anyway when nothing
    // matches. Among duplicate names the last one wins, unlike in indexPremier.
    for (qsizetype i = t.noms.size() - 1; i > 0; --i)
        if (nomPoliceEntree(t, int(i)).compare(nom, Qt::CaseInsensitive) == 0) return qint16(i);
    return 0;
}

qint16 indexTexte(const QStringList& table, const QString& texte)
{
    const qsizetype i = table.indexOf(texte);
    // A text missing from the table gives index 0, the table's "0" default.
    return i < 0 ? qint16(0) : qint16(i);
}

} // namespace

TablesPolices tablesPolicesDe(const QString& dossier)
{
    TablesPolices t;
    if (!dossier.isEmpty()) t.cache = QDir(dossier).filePath(NomCachePolices.toString());
    return t;
}

QString nomPoliceEntree(const TablesPolices& tables, int index)
{
    if (index < 0 || index >= tables.noms.size()) return {};
    return tables.noms.at(index).mid(1);
}

qint16 creerTabFonts(TablesPolices& tables, const QString& nom, int mode)
{
    switch (mode) {
    case 0:
        tables.tailles = {u"0"_qs,  u"6"_qs,  u"7"_qs,  u"8"_qs,  u"9"_qs,  u"10"_qs,
                          u"11"_qs, u"12"_qs, u"13"_qs, u"14"_qs, u"15"_qs, u"16"_qs};
        tables.hauts = {u"0"_qs, u"+1"_qs, u"+2"_qs, u"+3"_qs, u"+4"_qs, u"+5"_qs, u"+6"_qs};
        chargerCache(tables);
        return indexPremier(tables, nom);
    case 1:
        sauverCache(tables);
        return 0;
    case 2:
        tables.noms = classerPolices(QFontDatabase::families());
        return indexDernier(tables, nom);
    default:
        alerteErreur(QStringLiteral("Fncts - CreerTabFonts. CetInd = %1").arg(mode));
        return 0;
    }
}

void remplirContextePolices(ContextePrefs& contexte, TablesPolices& tables)
{
    contexte.indexPolice = [&tables](const QStringList& textes) {
        // Each call reloads the cache through mode 0, which also refills the size and height
        // tables before they are searched.
        const qint16 nom = creerTabFonts(tables, textes.value(0), 0);
        return std::array<qint16, 3>{nom, indexTexte(tables.tailles, textes.value(1)),
                                     indexTexte(tables.hauts, textes.value(2))};
    };
    contexte.textesPolice = [&tables](const std::array<qint16, 3>& i) {
        return QStringList{nomPoliceEntree(tables, i[0]), tables.tailles.value(i[1]),
                           tables.hauts.value(i[2])};
    };
    contexte.sauverCachePolices = [&tables] { creerTabFonts(tables, QString(), 1); };
}

} // namespace Fncts
