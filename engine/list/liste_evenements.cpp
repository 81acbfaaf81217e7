/*
 * Holds the event rows as parallel arrays indexed by source number (delay, kept mark), plus
 * m_ordre, the display order of those numbers. Every cell and role reads a row through ligne(),
 * which maps a display row to its source number. remplirModele adds a run's results to the shared
 * sources, works out delays and marks in parallel blocks, may start ordering the texts in the
 * background, and then sorts. resetListe and ordonnerTextes bump m_demandeTri, so a sort that the
 * background ordering places later is applied only if no newer request came. reprendre swaps in
 * rows built on another list.
 */
#include "engine/list/liste_evenements.h"

#include "common/alerte.h"
#include "common/blocs_paralleles.h"
#include "common/horloge.h"
#include "engine/dates/fenetre.h"
#include "engine/types/date_texte.h"
#include "l10n/localisation.h"

namespace
{

// A row takes the day-count shortcut only when both it and the reference stand at exactly this
// time.
const QTime midi(12, 0);

bool aMidi(const QDateTime& d)
{
    // A date in UTC or in a named time zone never takes the shortcut, even at noon, and goes
    // through delaiDe.
    return (d.timeSpec() == Qt::LocalTime || d.timeSpec() == Qt::OffsetFromUTC) && d.time() == midi;
}

// The rows' delays from one moment. Two noons are a whole number of calendar
// days apart: the day difference, with no zone conversion per row. Noon of a
// day the local zone skips carries a fixed offset; it too is counted by the
// calendar, not by the clock. The moment is taken apart once (990,000 rows
// filled and sorted in 0.67 of the CPU time, make bench).
class DelaisDepuis
{
public:
    explicit DelaisDepuis(const QDateTime& reference)
        : m_reference(reference), m_midi(aMidi(reference)), m_jour(reference.date())
    {
    }
    // Example: a reference at noon on the 10th and a row at noon on the 13th give delaiJours of
    // the two dates. A row at 9:00 falls back to delaiDe with the full moment.
    qint64 operator()(const QDateTime& date) const
    {
        if (m_midi && aMidi(date)) return delaiJours(date.date(), m_jour);
        return delaiDe(date, m_reference);
    }

private:
    QDateTime m_reference;
    bool m_midi;
    QDate m_jour;
};

// RoleGenre falls to the default branch and gives the genre as an int. A row with no contact
// fields gives -1 for it, and an empty string for the text roles.
QVariant champ(const ChampsContact* c, int role)
{
    switch (role) {
    case ListeEvenements::RoleNom:
        return c ? c->nom : QString();
    case ListeEvenements::RoleAdresse:
        return c ? c->adresse : QString();
    case ListeEvenements::RoleTelephone:
        return c ? c->telephone : QString();
    default:
        return c ? int(c->genre) : -1;
    }
}

} // namespace

ListeEvenements::ListeEvenements(QObject* parent) : QAbstractTableModel(parent) {}

int ListeEvenements::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_ordre.size());
}

int ListeEvenements::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NbColonnes;
}

QString ListeEvenements::texteCellule(const Ligne& l, int column) const
{
    switch (column) {
    case ColMarque:
        // A row that is not kept has an empty mark cell, and the exports read that empty cell.
        return l.garde ? marqueDe.toString() : QString();
    case ColDelai:
        return QString::number(l.delai);
    case ColTexte:
        return texte(l);
    default:
        return {};
    }
}

QString ListeEvenements::cellule(int row, int column) const
{
    if (row < 0 || row >= rowCount()) return {};
    return texteCellule(ligne(row), column);
}

bool ListeEvenements::estGarde(int row) const
{
    return row >= 0 && row < rowCount() && ligne(row).garde;
}

QVariant ListeEvenements::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
    case Qt::DisplayRole:
        return texteCellule(ligne(index.row()), index.column());
    case Qt::TextAlignmentRole:
        if (index.column() == ColMarque) return int(Qt::AlignCenter);
        if (index.column() == ColDelai) return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case RoleDate:
        return date(ligne(index.row()));
    case RoleIdPers:
        return idPers(ligne(index.row()));
    case RoleNumero:
        return qint64(ligne(index.row()).numero);
    case RoleNom:
    case RoleAdresse:
    case RoleTelephone:
    case RoleGenre:
        return champ(champs(ligne(index.row())), role);
    default:
        return {};
    }
}

QVariant ListeEvenements::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The localized title holds the headings separated by tabs. value() gives an empty string for
    // a section past the last one.
    return Localisation::ListBoxEvenmtTitre().split(u'\t').value(section);
}

void ListeEvenements::resetListe()
{
    beginResetModel();
    m_ordre = {};
    m_delais = {};
    m_gardes = {};
    m_sources.vider();
    m_rangsTexte.reset();
    m_triEnAttente = false;
    // Bumping the request number drops any sort that is still waiting on the background text
    // order.
    ++m_demandeTri;
    m_colTri = ColDelai;
    m_ordreTri = Qt::AscendingOrder;
    endResetModel();
    // Emitted after the reset, so the window marks the delay heading again.
    Q_EMIT triChange(m_colTri, m_ordreTri);
}

void ListeEvenements::remplirModele(const ResultatsRecherche& res, const QDateTime& laDateThr)
{
    beginResetModel();
    // A first fill shares the result lists. Later fills append to them, and each new row gets the
    // source number debut + i.
    const qsizetype debut = m_sources.size();
    if (debut == 0) {
        m_sources = res; // shares the lists
    } else {
        m_sources.ajouter(res);
    }
    // The rows' delays are worked out in blocks on several threads.
    const DelaisDepuis delai(laDateThr);
    // Resized before the threads start, so each block writes only its own range and no vector
    // reallocates under them.
    m_delais.resize(std::size_t(debut + res.size()));
    m_gardes.resize(m_delais.size());
    constexpr qsizetype TailleBloc = 16384;
    // Example: 40,000 results make (40,000 + 16,383) / 16,384 = 3 blocks, covering rows 0 to
    // 16,383, 16,384 to 32,767 and 32,768 to 39,999. The last block stops at res.size().
    Fncts::traiterEnBlocs((res.size() + TailleBloc - 1) / TailleBloc,
                          [&](qsizetype bloc) {
                              for (qsizetype i = bloc * TailleBloc;
                                   i < std::min(res.size(), (bloc + 1) * TailleBloc); ++i) {
                                  const std::size_t n = std::size_t(debut + i);
                                  // derEltImp counts within this result set, so the kept marks go
                                  // to its first derEltImp + 1 rows, whatever came before them.
                                  m_gardes[n] = i <= res.derEltImp;
                                  m_delais[n] = qint32(delai(res.eveDate.at(i)));
                              }
                              return true;
                          },
                          [](qsizetype, bool) { return true; });
    // The old text order covers fewer sources, so it is dropped and ordonnerTextes and the sort
    // rebuild it.
    m_rangsTexte.reset();
    ordonnerTextes();
    trier(m_colTri, m_ordreTri);
    endResetModel();
}

void ListeEvenements::ordonnerTextes()
{
    // Short lists sort on the spot just as fast.
    constexpr qsizetype LongueListe = 20000;
    m_triEnAttente = false;
    ++m_demandeTri;
    // At most one background ordering is started per fill. It starts only when asked for, when
    // none exists yet, and when the list has 20,000 sources or more.
    if (m_textesEnFond && !m_rangsTexte && m_sources.size() >= LongueListe)
        m_rangsTexte = RangsTexte::enFond(m_sources.evenmt);
}

void ListeEvenements::reprendre(ListeEvenements& autre)
{
    beginResetModel();
    // Only the rows and sources are swapped. m_colTri and m_ordreTri stay, so the list keeps
    // showing the sort the user chose.
    std::swap(m_sources, autre.m_sources);
    m_ordre.swap(autre.m_ordre);
    m_delais.swap(autre.m_delais);
    m_gardes.swap(autre.m_gardes);
    std::swap(m_rangsTexte, autre.m_rangsTexte);
    ordonnerTextes();
    endResetModel();
    // The user may have clicked a heading of the empty list meanwhile.
    if (m_colTri != autre.m_colTri || m_ordreTri != autre.m_ordreTri) sort(m_colTri, m_ordreTri);
}

bool ListeEvenements::basculerGarde(int row)
{
    if (row < 0 || row >= rowCount()) return false;
    // The mark is stored by source number, so it follows the event through later sorts.
    quint8& garde = m_gardes[m_ordre[std::size_t(row)]];
    garde = !garde;
    const QModelIndex i = index(row, ColMarque);
    Q_EMIT dataChanged(i, i, {Qt::DisplayRole});
    return true;
}

void ListeEvenements::garderMarques(int last, EvenementsImportants& gardes) const
{
    if (last < 0) return;
    gardes = {};
    // A last past the end is clamped. If the list is empty, gardes has still been emptied by then.
    last = std::min(last, rowCount() - 1);
    for (int i = 0; i <= last; ++i) {
        const Ligne l = ligne(i);
        if (!l.garde) continue;
        // The date goes to text and back, so the kept date is the one its saved text gives when
        // read again. A date with no valid text form raises an alert and is kept as the current
        // time.
        const QString texteDate = dateVersTexte(date(l));
        QDateTime dateGardee = texteVersDate(texteDate);
        if (!dateGardee.isValid()) {
            Fncts::alerteErreur(QStringLiteral("MemEvnmtImp, vTtVar = '") + texteDate +
                                QStringLiteral("'"));
            dateGardee = Fncts::maintenant();
        }
        gardes.ajouter(texte(l), dateGardee, idPers(l));
    }
}
