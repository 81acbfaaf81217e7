#include "common/encodings/modele_encodage.h"

#include <QMutexLocker>
#include <QStringConverter>

#include <algorithm>
#include <memory>

namespace
{

// Bounds on what the table learns: beyond them the converter reads on.
constexpr size_t MaxEtats = 4096;
constexpr qsizetype MaxOctetsEnCours = 6;
// The runs fed to the converter grow from the first to the second size.
constexpr qsizetype PremierMorceau = 16;
constexpr qsizetype MorceauMax = 4096;

std::array<qint32, 256> ligneInconnue()
{
    std::array<qint32, 256> ligne;
    ligne.fill(-1);
    return ligne;
}

} // namespace

ModeleEncodage& ModeleEncodage::pour(const Encodage& encodage)
{
    static QMutex verrou;
    static QHash<QByteArray, std::shared_ptr<ModeleEncodage>> modeles;
    const QMutexLocker garde(&verrou);
    std::shared_ptr<ModeleEncodage>& modele = modeles[encodage.nomCharset()];
    if (!modele) modele = std::make_shared<ModeleEncodage>(encodage);
    return *modele;
}

ModeleEncodage::ModeleEncodage(const Encodage& encodage)
    : m_decodeur(encodage.nomCharset(), false), m_verificateur(encodage.nomCharset(), true),
      m_lecteur(encodage.nomCharset(), false)
{
    m_transitions.push_back(ligneInconnue());
    m_enCours.emplace_back();
    const bool decodeurDeQt =
        QStringConverter::encodingForName(encodage.nomCharset().constData()).has_value();
    m_sansTable = decodeurDeQt && encodage.largeurUnite() > 1;
    if (m_sansTable) return;
    m_toutOctetValide = true;
    for (int octet = 0; octet < 256; ++octet)
        m_toutOctetValide = transition(0, uchar(octet)) == Complet && m_toutOctetValide;
}

// What the converter, holding the bytes of state `etat`, makes of `octet`. A
// byte that completes a character must leave nothing pending, and a byte that
// gives nothing must leave the bytes unfinished: otherwise the converter keeps
// more than the bytes it holds (a shift state), which the table cannot follow.
qint32 ModeleEncodage::sonder(int etat, uchar octet)
{
    const QByteArray enCours = m_enCours[size_t(etat)];
    m_decodeur.recommencer();
    bool relu = true;
    for (const char c : enCours) {
        const DecodeurSuivi::Bilan b = m_decodeur.ajouter(QByteArrayView(&c, 1));
        relu = relu && !b.erreur && b.caracteres == 0;
    }
    const char c = char(octet);
    const DecodeurSuivi::Bilan bilan = m_decodeur.ajouter(QByteArrayView(&c, 1));
    qint32 t = Incertain;
    if (relu && bilan.erreur) {
        t = Invalide;
    } else if (relu) {
        const QByteArray suite = enCours + c;
        const bool entier = m_verificateur.valide(suite);
        if (bilan.caracteres > 0 && entier)
            t = Complet;
        else if (bilan.caracteres == 0 && !entier && suite.size() <= MaxOctetsEnCours)
            t = etatPour(suite);
    }
    m_transitions[size_t(etat)][octet] = t;
    return t;
}

qint32 ModeleEncodage::etatPour(const QByteArray& enCours)
{
    const auto it = m_etats.constFind(enCours);
    if (it != m_etats.constEnd()) return *it;
    if (m_transitions.size() >= MaxEtats) return Incertain;
    const auto etat = qint32(m_transitions.size());
    m_transitions.push_back(ligneInconnue());
    m_enCours.push_back(enCours);
    m_etats.insert(enCours, etat);
    return etat;
}

void ModeleEncodage::parcourir(QByteArrayView texte, const Encodage& encodage,
                               FenetresGardees& sortie)
{
    const QMutexLocker garde(&m_verrou);
    if (m_toutOctetValide)
        sortie.garder(texte);
    else if (m_sansTable)
        finirAuDecodeur(texte, encodage, 0, 0, 0, sortie);
    else
        parcourirTable(texte, encodage, sortie);
}

QString ModeleEncodage::decoder(QByteArrayView octets)
{
    const QMutexLocker garde(&m_verrou);
    return m_lecteur.decoder(octets);
}

void ModeleEncodage::parcourirTable(QByteArrayView texte, const Encodage& encodage,
                                    FenetresGardees& sortie)
{
    const auto* o = reinterpret_cast<const uchar*>(texte.data());
    const qsizetype n = texte.size();
    qsizetype debut = 0;   // window start
    qsizetype complet = 0; // end of the window's last complete character
    int etat = 0;
    qsizetype i = 0;
    while (i < n) {
        const qint32 t = transition(etat, o[i]);
        if (t > 0) {
            etat = t;
            ++i;
            continue;
        }
        if (t == Complet) {
            etat = 0;
            complet = ++i;
            continue;
        }
        if (t == Invalide) {
            sortie.garder(texte.sliced(debut, complet - debut));
            i = complet < i ? i : i + 1;
        } else {
            i = finirAuDecodeur(texte, encodage, debut, i, complet, sortie);
            if (i < 0) return;
        }
        debut = complet = i;
        etat = 0;
    }
    // Ending in the initial state, the last window is valid whole; otherwise
    // it ends inside a character, which goes.
    sortie.garder(texte.sliced(debut, complet - debut));
}

// Reads the window that starts at `debut` with the converter itself, from byte
// `i` on: the bytes before `i` gave no error and `complet` ends the last
// character they completed. Returns the start of the next window, or -1 when
// this one runs to the end of the text.
qsizetype ModeleEncodage::finirAuDecodeur(QByteArrayView texte, const Encodage& encodage,
                                          qsizetype debut, qsizetype i, qsizetype complet,
                                          FenetresGardees& sortie)
{
    const qsizetype n = texte.size();
    m_decodeur.recommencer();
    m_decodeur.ajouter(texte.sliced(debut, i - debut));
    // Long runs while they are valid; the last run that gave characters holds
    // the window's last complete character, unless one comes later.
    qsizetype p = i;
    qsizetype sortieDe = i, sortieA = i;
    for (qsizetype taille = PremierMorceau; p < n; taille = std::min(2 * taille, MorceauMax)) {
        const qsizetype q = std::min(n, p + taille);
        const DecodeurSuivi::Bilan bilan = m_decodeur.ajouter(texte.sliced(p, q - p));
        if (bilan.erreur) break;
        if (bilan.caracteres > 0) sortieDe = p, sortieA = q;
        p = q;
    }
    // The run with the bad byte again, byte by byte, after the valid ones.
    qsizetype e = n;
    bool completVu = false;
    if (p < n) {
        m_decodeur.recommencer();
        m_decodeur.ajouter(texte.sliced(debut, p - debut));
        for (qsizetype j = p; j < n; ++j) {
            const DecodeurSuivi::Bilan b = m_decodeur.ajouter(texte.sliced(j, 1));
            if (b.erreur) {
                e = j;
                break;
            }
            if (b.caracteres > 0) complet = j + 1, completVu = true;
        }
    }
    if (e == n && encodage.estValide(texte.sliced(debut))) {
        sortie.garder(texte.sliced(debut), true);
        return -1;
    }
    if (!completVu && sortieA > sortieDe)
        complet = finDernierCaractere(texte, debut, sortieDe, sortieA);
    sortie.garder(texte.sliced(debut, complet - debut), true);
    if (e == n) return -1;
    return complet < e ? e : e + 1;
}

// The end of the last character completed by bytes [de, a) of the window at
// `debut`, which gave characters.
qsizetype ModeleEncodage::finDernierCaractere(QByteArrayView texte, qsizetype debut, qsizetype de,
                                              qsizetype a)
{
    m_decodeur.recommencer();
    m_decodeur.ajouter(texte.sliced(debut, de - debut));
    qsizetype fin = de;
    for (qsizetype j = de; j < a; ++j)
        if (m_decodeur.ajouter(texte.sliced(j, 1)).caracteres > 0) fin = j + 1;
    return fin;
}
