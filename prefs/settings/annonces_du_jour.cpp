/*
 * Remembers which rows were announced today, in a tab-separated file keyed by the ISO day. The
 * constructor reads the file once and keeps only today's lines. retenues answers from that memory,
 * noterAnnoncees and reporter change it, and sauver writes it back through contenu with the safe
 * write. Nothing reaches the disk until sauver is called.
 */
#include "prefs/settings/annonces_du_jour.h"

#include "common/files/dossiers.h"
#include "common/files/ecriture_sure.h"
#include "common/files/element.h"
#include "prefs/settings/dossier_pref.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace
{

// More than a day of rows ever holds: a wrong file costs no more.
constexpr qint64 TailleMaxAnnonces = 4 * 1024 * 1024;

QString Jour(const QDateTime& moment)
{
    return moment.date().toString(Qt::ISODate);
}

} // namespace

QString AnnoncesDuJour::CheminParDefaut()
{
    return Fncts::cheminEnfant(
        Fncts::cheminEnfant(Fncts::dossierDonneesAppli(), Fncts::NomDossierPref.toString()),
        NomFichierAnnonces.toString());
}

AnnoncesDuJour::AnnoncesDuJour(QString chemin, const QDateTime& maintenant)
    : m_chemin(std::move(chemin)), m_maintenant(maintenant)
{
    QFile f(m_chemin);
    // A file over the size cap is treated like a missing one: the memory starts empty.
    if (!f.open(QIODevice::ReadOnly) || f.size() > TailleMaxAnnonces) return;
    const QString aujourdhui = Jour(maintenant);
    for (const QByteArray& ligne : f.read(TailleMaxAnnonces).split('\n')) {
        const QList<QByteArray> champs = ligne.split('\t');
        // Another day's rows are dropped: the file holds one day.
        if (champs.size() < 2 || QString::fromLatin1(champs[0]) != aujourdhui ||
            champs[1].isEmpty())
            continue;
        // A third field that fails to parse gives an invalid time, which reads as announced with
        // no put-off.
        const QDateTime encore =
            champs.size() > 2 ? QDateTime::fromString(QString::fromLatin1(champs[2]), Qt::ISODate)
                              : QDateTime();
        m_lignes.insert(QString::fromLatin1(champs[1]), encore);
    }
}

QSet<QString> AnnoncesDuJour::retenues() const
{
    QSet<QString> cles;
    // A timer that fires a little early still finds the rows put off due.
    const QDateTime echeance = m_maintenant.addSecs(60);
    for (auto it = m_lignes.cbegin(); it != m_lignes.cend(); ++it)
        if (!it.value().isValid() || it.value() > echeance) cles.insert(it.key());
    return cles;
}

void AnnoncesDuJour::noterAnnoncees(const QStringList& cles)
{
    for (const QString& cle : cles)
        m_lignes.insert(cle, QDateTime());
}

void AnnoncesDuJour::reporter(const QStringList& cles, const QDateTime& quand)
{
    for (const QString& cle : cles)
        m_lignes.insert(cle, quand);
}

QByteArray AnnoncesDuJour::contenu() const
{
    QStringList cles = m_lignes.keys();
    // Keys are sorted so the same memory always gives the same bytes, whatever the hash order.
    std::sort(cles.begin(), cles.end());
    const QByteArray jour = Jour(m_maintenant).toLatin1();
    QByteArray texte;
    for (const QString& cle : std::as_const(cles)) {
        // Each line carries today's day, so the file is read back whole the same day and dropped
        // on the next.
        texte += jour + '\t' + cle.toLatin1();
        if (const QDateTime& encore = m_lignes.value(cle); encore.isValid())
            texte += '\t' + encore.toString(Qt::ISODate).toLatin1();
        texte += '\n';
    }
    return texte;
}

bool AnnoncesDuJour::sauver(QString& erreur) const
{
    const QString dossier = QFileInfo(m_chemin).absolutePath();
    if (!QDir().mkpath(dossier)) {
        erreur = dossier + QStringLiteral(": cannot create the folder");
        return false;
    }
    // A failed write falls through to the message after the switch, as does any outcome not
    // listed.
    switch (Fncts::ecrireFichierSur(m_chemin, contenu())) {
    case Fncts::IssueEcriture::Ecrit:
        return true;
    case Fncts::IssueEcriture::OuvertureImpossible:
        erreur = m_chemin + QStringLiteral(": cannot be created");
        return false;
    case Fncts::IssueEcriture::EcritureEchouee:
        break;
    }
    erreur = m_chemin + QStringLiteral(": the writing failed");
    return false;
}
