#include "cli/sortie.h"

#include "engine/search/evenements_importants.h"
#include "engine/search/export_liste.h"
#include "engine/search/liste_evenements.h"
#include "engine/search/redaction.h"
#include "resources/localisation.h"

#include <QByteArray>
#include <QStringEncoder>

#include <algorithm>

namespace
{

constexpr QStringView Marque = ListeEvenements::Marque;

// The text is encoded to UTF-8 a whole buffer at a time: one long
// conversion is much faster than one per cell. A buffer always ends between
// two rows, never inside a character.
class SortieUtf8
{
public:
    explicit SortieUtf8(const PuitsOctets& puits)
        : m_puits(puits), m_redacteur([this](QString& morceau) { encoder(morceau); })
    {
    }
    RedacteurTexte& texte() { return m_redacteur; }
    void finir() { m_redacteur.vider(); }
    // Encodes and hands over a piece written elsewhere (after finir()).
    void encoder(const QString& morceau)
    {
        m_octets.resize(m_utf8.requiredSpace(morceau.size()));
        const char* fin = m_utf8.appendToBuffer(m_octets.data(), morceau);
        m_puits(QByteArrayView(m_octets.constData(), fin));
    }

private:
    const PuitsOctets& m_puits;
    QByteArray m_octets;
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    RedacteurTexte m_redacteur;
};

// `texte` padded with spaces to `largeur` characters, on the left or right.
char16_t* EcrireCadre(char16_t* p, QStringView texte, qsizetype largeur, bool aDroite)
{
    const qsizetype blancs = std::max<qsizetype>(0, largeur - texte.size());
    if (aDroite) p = std::fill_n(p, blancs, u' ');
    p = EcrireTexte(p, texte);
    return aDroite ? p : std::fill_n(p, blancs, u' ');
}

} // namespace

void SortieLignes(const QString& label, const ListeEvenements& liste, const PuitsOctets& puits)
{
    SortieUtf8 sortie(puits);
    RedacteurTexte& t = sortie.texte();
    t.ajouter(label);
    t.ajouter(u"\n");
    TexteDateSuivie dates;
    const std::vector<ListeEvenements::ValeursLigne> valeurs = liste.valeursEnOrdre();
    const std::size_t n = valeurs.size();
    for (std::size_t r = 0; r < n; ++r) {
        // The texts are read in scattered order: load them ahead.
        if (r + 16 < n) __builtin_prefetch(valeurs[r + 16].texte.data());
        const ListeEvenements::ValeursLigne& v = valeurs[r];
        const QString& date = dates.pour(v.date);
        char16_t* p = t.place(v.texte.size() + v.idPers.size() + date.size() + 64);
        if (v.garde) p = EcrireTexte(p, Marque);
        *p++ = u'\t';
        p = EcrireNombre(p, v.delai);
        *p++ = u'\t';
        p = EcrireTexte(p, v.texte);
        *p++ = u'\t';
        p = EcrireTexte(p, date);
        *p++ = u'\t';
        p = EcrireTexte(p, v.idPers);
        *p++ = u'\t';
        p = EcrireNombre(p, v.numero);
        *p++ = u'\t'; // the seventh cell is always empty
        *p++ = u'\n';
        t.avancer(p);
    }
    sortie.finir();
}

void SortieTableau(const QString& label, const ListeEvenements& liste, const PuitsOctets& puits)
{
    constexpr int Largeur = 6;
    SortieUtf8 sortie(puits);
    RedacteurTexte& t = sortie.texte();
    const QStringList titres = Localisation::ListBoxEvenmtTitre().split(u'\t');
    t.ajouter(label + u'\n');
    t.ajouter(titres.value(0).leftJustified(2) + titres.value(1).rightJustified(Largeur) +
              QStringLiteral("  ") + titres.value(2) + u'\n');
    const std::vector<ListeEvenements::ValeursLigne> valeurs = liste.valeursEnOrdre();
    const std::size_t n = valeurs.size();
    for (std::size_t r = 0; r < n; ++r) {
        if (r + 16 < n) __builtin_prefetch(valeurs[r + 16].texte.data());
        const ListeEvenements::ValeursLigne& v = valeurs[r];
        char16_t* p = t.place(v.texte.size() + 32);
        p = EcrireCadre(p, v.garde ? Marque : QStringView(), 2, false);
        char16_t delai[20];
        p = EcrireCadre(p, QStringView(delai, EcrireNombre(delai, v.delai)), Largeur, true);
        *p++ = u' ';
        *p++ = u' ';
        p = EcrireTexte(p, v.texte);
        *p++ = u'\n';
        t.avancer(p);
    }
    sortie.finir();
}

void Sortie(FormatSortie format, const QString& label, const ListeEvenements& liste,
            const PuitsOctets& puits)
{
    switch (format) {
    case FormatSortie::Rows:
        return SortieLignes(label, liste, puits);
    case FormatSortie::Tsv:
    case FormatSortie::Csv: {
        SortieUtf8 sortie(puits);
        const QChar separateur = format == FormatSortie::Csv ? SeparateurCsv : SeparateurTxt;
        // The export's pieces are encoded as they come, not gathered.
        return TexteExport(label, liste, separateur, u"\n",
                           [&sortie](QString& morceau) { sortie.encoder(morceau); });
    }
    case FormatSortie::Table:
        break;
    }
    SortieTableau(label, liste, puits);
}
