// Feeds arbitrary answers to the reading of the update check, with every
// button of its dialogs, and checks what it opens.
//   fuzz_verif_maj CORPUS fuzz/maj/graines
// The first byte: bit 0 whether every outcome is shown, bits 1-2 the button
// answered, bit 3 a failed request; the rest is the request's outcome
// (address, line end, body or failure message), in UTF-8.
#include "update/vrf_ver_maj.h"
#include "common/alerte.h"

#include <cstddef>
#include <cstdint>

namespace
{

Fncts::ReponseDialogue Reponse = Fncts::ReponseDialogue::Aucune;

void Verifier(bool condition)
{
    if (!condition) __builtin_trap();
}

bool Installer()
{
    Fncts::SetDialogueHandler([](const Fncts::DemandeDialogue&) { return Reponse; });
    Fncts::SetAlerteHandler([](const QString&) {});
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installe = Installer();
    static const Fncts::TextesVerMaJ textes{QStringLiteral("1.6.1"), QStringLiteral("a jour"),
                                            QStringLiteral("nouvelle"), QStringLiteral("impossible"),
                                            QStringLiteral("Ok"), QStringLiteral("Historique"),
                                            QStringLiteral("Site"), QStringLiteral("Fermer")};
    if (!installe || size < 1) return 0;
    Reponse = static_cast<Fncts::ReponseDialogue>((data[0] >> 1) & 3); // each of the four answers
    const QString texte =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qsizetype fin = texte.indexOf(u'\n');
    Fncts::ResultatMaJ r;
    r.adresse = QUrl(texte.left(fin));
    r.echec = data[0] & 8;
    (r.echec ? r.message : r.corps) = fin < 0 ? QString() : texte.mid(fin + 1);
    // Only the maker's site, checked by the reading, is opened for "Site web".
    Fncts::VrfVerMaJ(r, !(data[0] & 1), textes, [](const QUrl& adresse) {
        if (Reponse == Fncts::ReponseDialogue::Action) Verifier(adresse.scheme().compare(u"https", Qt::CaseInsensitive) == 0);
    });
    return 0;
}
