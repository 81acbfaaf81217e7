#include "cli/sortie.h"

#include "engine/search/evenements_importants.h"
#include "engine/search/export_liste.h"
#include "engine/search/liste_evenements.h"
#include "resources/localisation.h"

#include <QByteArray>
#include <QStringEncoder>

namespace
{

// Text gathered in one buffer, written straight into it, then encoded to
// UTF-8 in one go and handed over when it is full: one long conversion is
// much faster than one per cell.
class Tampon
{
public:
    static constexpr qsizetype Taille = 1 << 15;

    explicit Tampon(const PuitsOctets& puits) : m_puits(puits) { m_texte.resize(Taille); }

    // Where to write at most `n` more characters; call avancer() after.
    char16_t* place(qsizetype n)
    {
        if (m_fin + n > m_texte.size()) {
            vider();
            if (n > m_texte.size()) m_texte.resize(n);
        }
        return reinterpret_cast<char16_t*>(m_texte.data()) + m_fin;
    }
    void avancer(const char16_t* fin)
    {
        m_fin = fin - reinterpret_cast<const char16_t*>(m_texte.constData());
    }
    void ajouter(QStringView texte)
    {
        char16_t* p = place(texte.size());
        avancer(std::copy(texte.utf16(), texte.utf16() + texte.size(), p));
    }
    void vider()
    {
        if (m_fin == 0) return;
        const QStringView texte(m_texte.constData(), m_fin);
        m_octets.resize(m_utf8.requiredSpace(texte.size()));
        const char* fin = m_utf8.appendToBuffer(m_octets.data(), texte);
        m_puits(QByteArrayView(m_octets.constData(), fin));
        m_fin = 0;
    }

private:
    const PuitsOctets& m_puits;
    QString m_texte;
    qsizetype m_fin = 0;
    QByteArray m_octets;
    // The buffer always ends between two rows, never inside a character.
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
};

char16_t* Nombre(char16_t* p, qint64 n)
{
    char16_t tampon[24];
    char16_t* const finTampon = tampon + std::size(tampon);
    char16_t* debut = finTampon;
    quint64 v = n < 0 ? 0 - quint64(n) : quint64(n);
    do {
        *--debut = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v);
    if (n < 0) *--debut = '-';
    return std::copy(debut, finTampon, p);
}

// The hidden date cell. Rows sorted by delay come day after day, so the
// text is made once per day.
class TexteDate
{
public:
    const QString& pour(const QDateTime& date)
    {
        if (!m_fait || date != m_date) {
            m_date = date;
            m_fait = true;
            m_texte = DateVersTexte(date);
        }
        return m_texte;
    }

private:
    QDateTime m_date;
    bool m_fait = false;
    QString m_texte;
};

constexpr QStringView Marque = ListeEvenements::Marque;

char16_t* Copier(char16_t* p, QStringView texte)
{
    return std::copy(texte.utf16(), texte.utf16() + texte.size(), p);
}

} // namespace

void SortieLignes(const QString& label, const ListeEvenements& liste, const PuitsOctets& puits)
{
    Tampon tampon(puits);
    tampon.ajouter(label);
    tampon.ajouter(u"\n");
    TexteDate dates;
    const std::vector<ListeEvenements::ValeursLigne> valeurs = liste.valeursEnOrdre();
    const std::size_t n = valeurs.size();
    for (std::size_t r = 0; r < n; ++r) {
        // The texts are still read in scattered order: load them ahead.
        if (r + 16 < n) __builtin_prefetch(valeurs[r + 16].texte.data());
        const ListeEvenements::ValeursLigne& v = valeurs[r];
        const QString& date = dates.pour(v.date);
        char16_t* p = tampon.place(v.texte.size() + v.idPers.size() + date.size() + 64);
        if (v.garde) p = Copier(p, Marque);
        *p++ = u'\t';
        p = Nombre(p, v.delai);
        *p++ = u'\t';
        p = Copier(p, v.texte);
        *p++ = u'\t';
        p = Copier(p, date);
        *p++ = u'\t';
        p = Copier(p, v.idPers);
        *p++ = u'\t';
        p = Nombre(p, v.numero);
        *p++ = u'\t'; // the seventh cell is always empty
        *p++ = u'\n';
        tampon.avancer(p);
    }
    tampon.vider();
}

void SortieTableau(const QString& label, const ListeEvenements& liste, const PuitsOctets& puits)
{
    Tampon tampon(puits);
    const QStringList titres = Localisation::ListBoxEvenmtTitre().split(u'\t');
    const int largeur = 6;
    tampon.ajouter(label + u'\n');
    tampon.ajouter(titres.value(0).leftJustified(2) + titres.value(1).rightJustified(largeur) +
                   QStringLiteral("  ") + titres.value(2) + u'\n');
    QString ligne;
    const int n = liste.rowCount();
    for (int r = 0; r < n; ++r) {
        ligne = liste.cellule(r, ListeEvenements::ColMarque).leftJustified(2);
        ligne += liste.cellule(r, ListeEvenements::ColDelai).rightJustified(largeur);
        ligne += QStringLiteral("  ");
        liste.ajouterCellule(ligne, r, ListeEvenements::ColTexte);
        ligne += u'\n';
        tampon.ajouter(ligne);
    }
    tampon.vider();
}

void Sortie(FormatSortie format, const QString& label, const ListeEvenements& liste,
            const PuitsOctets& puits)
{
    switch (format) {
    case FormatSortie::Rows:
        return SortieLignes(label, liste, puits);
    case FormatSortie::Tsv:
    case FormatSortie::Csv: {
        Tampon tampon(puits);
        const QChar separateur = format == FormatSortie::Csv ? SeparateurCsv : SeparateurTxt;
        TexteExport(label, liste, separateur, u"\n",
                    [&tampon](QString& morceau) { tampon.ajouter(morceau); });
        return tampon.vider();
    }
    case FormatSortie::Table:
        break;
    }
    SortieTableau(label, liste, puits);
}
