#pragma once
// The three parallel result lists a worker builds, and the per-run helpers
// that keep each item's cost flat: the index of listed texts and the noon
// date-times of the window's days.
#include "engine/dates/fenetre.h"
#include "engine/list/champs_ligne.h"
#include "engine/list/index_textes.h"
#include "engine/types/personnes_exclues.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <limits>
#include <vector>

// Where the items read from a vCard come from: the run's card files, each
// once, and for each such item the index of its file, in item order. Items of
// the event file, of the desktop's address book, and kept events whose card
// was not read in the run have none, and cost nothing.
class FichiersCartes
{
public:
    // Item `i` was read from `fichier` ("": nothing to record).
    void noter(qsizetype i, const QString& fichier);
    // The file of item `i`, "" when it has none.
    QString fichier(qsizetype i) const;
    // Appends those of other results placed `decalage` items further.
    void ajouter(const FichiersCartes& autres, qsizetype decalage);
    void vider();

private:
    struct Item {
        qsizetype item;
        qsizetype fichier; // index in m_fichiers
    };
    QStringList m_fichiers;
    QList<Item> m_items; // by item
};

struct ResultatsRecherche {
    QStringList evenmt;       // event texts
    QList<QDateTime> eveDate; // occurrence dates, 12:00 local
    QStringList eveIDpers;    // contact identifier, or "#"
    FichiersCartes fichiers;  // the vCard file of each item read from one
    ChampsItems champs;       // the contact's fields of each contact's item
    qsizetype derEltImp = -1; // last index of the kept events copied first
    // Lines of the event file read as Windows-1252, their bytes not being
    // UTF-8 (the user is told which file).
    qsizetype lignesNonUtf8 = 0;
    // What the address books held besides the rows, for the Preferences: the
    // groups of every contact read (sorted, each once), and the people whose
    // card asks to be left out.
    QStringList groupes;
    QList<PersonneExclue> exclusParCarte;

    qsizetype size() const { return evenmt.size(); }
    // Appends one item to the three lists, which stay of equal length.
    void ajouter(QString texte, const QDateTime& date, const QString& id)
    {
        evenmt.append(std::move(texte));
        eveDate.append(date);
        eveIDpers.append(id);
    }
    // Appends all of `autres`.
    void ajouter(const ResultatsRecherche& autres)
    {
        fichiers.ajouter(autres.fichiers, size());
        champs.ajouter(autres.champs, size());
        lignesNonUtf8 += autres.lignesNonUtf8;
        groupes += autres.groupes;
        exclusParCarte += autres.exclusParCarte;
        evenmt.append(autres.evenmt);
        eveDate.append(autres.eveDate);
        eveIDpers.append(autres.eveIDpers);
    }
    void vider();
};

// Appends to the result lists, refusing a text already listed (letter case
// ignored) with one hash look-up instead of a scan of the list. A kept event
// stands for the source event of the same text: the first such event in the
// window gives it its occurrence, so that it is listed once, with the
// event's date and delay, not the one it had when it was kept.
class AjoutResultats
{
public:
    explicit AjoutResultats(ResultatsRecherche& r) : m_r(r), m_index(r.evenmt) {}
    // Appends without the duplicate test (kept events), but indexes the text.
    void ajouterToujours(const QString& texte, const QDateTime& date, const QString& id);
    // False when an equal text is already listed (a kept one then takes `date`).
    bool ajouterSiNouveau(const QString& texte, const QDateTime& date, const QString& id);
    // The same with the text's hash (IndexTextes::Hache) already computed.
    bool ajouterSiNouveau(const QString& texte, std::uint64_t hache, const QDateTime& date,
                          const QString& id);
    // The same, taking the text over instead of sharing it.
    bool ajouterSiNouveau(QString&& texte, std::uint64_t hache, const QDateTime& date,
                          const QString& id);
    // The last item appended was read from the vCard file `fichier`.
    void noterFichier(const QString& fichier) { m_r.fichiers.noter(m_r.size() - 1, fichier); }
    // The contact's fields of the item of `texte`: the last one appended
    // when `nouveau`, else a kept event of the same text and person.
    void noterChamps(const QString& texte, const QString& id, ChampsContact champs, bool nouveau);
    void prevoir(std::uint64_t hache) const { m_index.prevoir(hache); }
    void noterLignesNonUtf8(qsizetype n) { m_r.lignesNonUtf8 += n; }
    // Room in the index for `nombre` texts in all.
    void reserver(qsizetype nombre) { m_index.reserver(nombre); }

private:
    // Refuses the event equal to item `egal`: a kept item, with the kept ones
    // of the same text, takes its date unless an event gave it one already.
    bool refuser(qsizetype egal, const QDateTime& date);

    ResultatsRecherche& m_r;
    IndexTextes m_index;
    std::vector<bool> m_gardesDates; // by kept item: it took an event's date
};

// Noon on a day as a local date-time, built once per day of a run: building
// one costs a time-zone conversion, and all of a run's events fall on the
// few hundred days of its window. The days are kept by their number modulo
// the table's size: one comparison finds a day of a window shorter than it
// (in half the instructions of a hash look-up, callgrind).
class MidisDuRun
{
public:
    QDateTime midi(QDate jour);

private:
    static QDateTime nouveauMidi(QDate jour);
    struct Case {
        qint64 jour = std::numeric_limits<qint64>::min();
        QDateTime midi;
    };
    std::vector<Case> m_cases = std::vector<Case>(1024);
};
