#include "engine/textfile/lire_fichier.h"

#include "common/alerte.h"
#include "common/blocs_paralleles.h"
#include "engine/textfile/lignes_fichier.h"
#include "common/encodings/nettoyage.h"
#include "common/encodings/table_encodages.h"
#include "resources/localisation.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace
{

const QString Separateur = QStringLiteral("##########");

bool DebutMarque(QByteArrayView octets)
{
    return octets.size() >= 3 && octets[0] == '\xEF' && octets[1] == '\xBB' && octets[2] == '\xBF';
}

// Decodes line after line with one converter: building one per line costs
// more than the decoding itself. Each line is decoded on its own, as if by a
// fresh converter (a byte-order mark at its start is kept as a character).
class DecodeurLignes
{
public:
    explicit DecodeurLignes(const Encodage& encodage)
        : m_encodage(encodage),
          m_decodeur(encodage.nomCharset().constData(),
                     QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom)
    {
    }

    // A line that is not valid in the encoding keeps its valid bytes only.
    QString decoder(QByteArrayView octets)
    {
        // UTF-8 has a faster road (fromUtf8 would drop a leading mark): an
        // invalid sequence shows as U+FFFD, which a valid line rarely holds.
        if (m_utf8 && !DebutMarque(octets)) {
            QString ligne = QString::fromUtf8(octets);
            if (!ligne.contains(QChar::ReplacementCharacter) || octets.isValidUtf8()) return ligne;
            // Invalid: the converter would only find the same fault again.
            return Fncts::NettoiBadEncodTexte(octets, m_encodage);
        }
        // Qt's UTF-16/32 decoders do not flag a trailing partial unit.
        if (octets.size() % m_encodage.largeurUnite() == 0) {
            m_decodeur.resetState();
            QString ligne = m_decodeur.decode(octets);
            if (!m_decodeur.hasError()) return ligne;
        }
        return Fncts::NettoiBadEncodTexte(octets, m_encodage);
    }

private:
    const Encodage& m_encodage;
    const bool m_utf8 = m_encodage.famille() == Encodage::Famille::Utf8;
    QStringDecoder m_decodeur;
};

// The whole file.
std::optional<QByteArray> LireContenu(QFile& fichier)
{
    QByteArray contenu = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError) return std::nullopt;
    return contenu;
}

} // namespace

bool EstLigneUtilisable(const QString& ligne)
{
    // Most lines do not begin with "#": their first character settles it.
    return !ligne.isEmpty() && (ligne.front() != u'#' || !ligne.startsWith(Separateur));
}

// The file is read in one go, then cut into lines in its encoding: a line is
// checked and repaired on its own, so one bad byte costs only its own line's
// garbage, never the rest of the file.
LectureFichier LireLignesFichier(const QString& chemin, const Encodage& encodage)
{
    QFile fichier(chemin);
    // Only a regular file, links resolved: /dev/zero never ends, and a FIFO
    // without a writer blocks the open for ever.
    if (!encodage.estSupporte() || !QFileInfo(chemin).isFile() ||
        !fichier.open(QIODevice::ReadOnly))
        return {StatutLecture::Echec, {}};
    const std::optional<QByteArray> lu = LireContenu(fichier);
    if (!lu) return {StatutLecture::Echec, {}};
    fichier.close();
    const QByteArray& contenu = *lu;

    const TexteEnLignes texte(contenu, encodage);
    LectureFichier lecture{StatutLecture::Lu, {}};
    // Room for lines of 16 bytes on average; the room not used is never touched.
    lecture.lignes.reserve(contenu.size() / 16 + 16);
    // Parts of the file are cut into lines and decoded on several threads,
    // and their lines kept in file order.
    const auto decoder = [&texte](qsizetype part) {
        DecodeurLignes decodeur(texte.encodage());
        const QList<QByteArrayView> vues = texte.lignes(part);
        QStringList lignes;
        lignes.reserve(vues.size());
        for (const QByteArrayView octets : vues) {
            QString ligne = decodeur.decoder(octets);
            if (EstLigneUtilisable(ligne)) lignes.append(std::move(ligne));
        }
        return lignes;
    };
    Fncts::TraiterEnBlocs(texte.nombreParts(), decoder, [&lecture](qsizetype, QStringList& lignes) {
        lecture.lignes.append(std::move(lignes));
        return true;
    });
    return lecture;
}

void SignalerEchecLecture(QObject* parent)
{
    Fncts::BeepNbT(1);
    Fncts::DemandeDialogue demande;
    demande.message = Localisation::Txt_ErreurLectFich();
    demande.action = Localisation::Btn_Ok();
    demande.icone = Fncts::IconeAttention;
    demande.parent = parent;
    Fncts::MyDialogBox(demande);
}

LectureFichier LireFichier(const QString& chemin, const Encodage& encodage, QObject* parent)
{
    LectureFichier lecture = LireLignesFichier(chemin, encodage);
    if (lecture.statut != StatutLecture::Lu) SignalerEchecLecture(parent);
    return lecture;
}

LectureFichier LireFichierEncodage(const QString& chemin, const QString& nomEncodage)
{
    const TableEncodages& table = TableEncodagesProgramme();
    const int ligne = table.IndexDuNom(nomEncodage);
    if (ligne < 0) {
        Fncts::AlerteErreur(QStringLiteral("LireFichier, unknown encoding: ") + nomEncodage);
        return {StatutLecture::Echec, {}};
    }
    return LireFichier(chemin, table.at(ligne));
}
