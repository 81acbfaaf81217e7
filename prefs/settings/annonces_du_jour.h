#pragma once
// What the notification announced today, so that a row is announced once a
// day: a small file in the preferences folder, one line a row, written with
// the safe write and holding only today's rows (past days are dropped at
// each reading). A row put off by "Plus tard" carries the time from which
// it may be announced again.
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

inline constexpr QStringView NomFichierAnnonces = u"Quorisel Annonces.txt";

class AnnoncesDuJour
{
public:
    // The file in the preferences folder (not created here).
    static QString CheminParDefaut();

    // Reads `chemin` as it stands at `maintenant`; a missing or unreadable
    // file is an empty memory.
    AnnoncesDuJour(QString chemin, const QDateTime& maintenant);

    // The rows that may not be announced now: announced today and not put off
    // to a time that has come.
    QSet<QString> retenues() const;
    // Rows just announced: not again today.
    void noterAnnoncees(const QStringList& cles);
    // Rows put off: again from `quand` on.
    void reporter(const QStringList& cles, const QDateTime& quand);
    // Writes the memory; false with `erreur` naming the file and the reason.
    bool sauver(QString& erreur) const;

    // Its lines as written: "day<TAB>key" and "<TAB>again-at" for a row put off.
    QByteArray contenu() const;

private:
    QString m_chemin;
    QDateTime m_maintenant;
    // Key → from when it may be announced again; invalid: not today.
    QHash<QString, QDateTime> m_lignes;
};
