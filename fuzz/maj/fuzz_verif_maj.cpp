// Feeds arbitrary answers to the reading of the update check, with every
// button of its dialogs, and checks what it opens.
//   fuzz_verif_maj CORPUS fuzz/maj/graines
// The first byte: bit 0 whether every outcome is shown, bits 1-2 the button
// answered; the rest is the request's outcome (address, line end, body), in UTF-8.
#include "about/update/ouvrir_url.h"
#include "about/update/vrf_ver_maj.h"
#include "common/alerte.h"
#include "common/fncts.h"

#include <cstddef>
#include <cstdint>

namespace
{

int Reponse = 0;

void Verifier(bool condition)
{
    if (!condition) __builtin_trap();
}

bool Installer()
{
    Fncts::SetDialogueHandler([](const Fncts::DemandeDialogue&) { return Reponse; });
    Fncts::SetAlerteHandler([](const QString&) {});
    // Only the maker's site, checked by the reading, is opened for "Site web".
    Fncts::SetOuvreurUrl([](const QUrl& adresse) {
        if (Reponse == 1) Verifier(adresse.scheme().compare(u"https", Qt::CaseInsensitive) == 0);
    });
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
    Fncts::AlertVerAjour = data[0] & 1;
    Reponse = (data[0] >> 1) & 3;
    Fncts::DrapMenu = true;
    Fncts::TexteVerMaJ =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    Verifier(!Fncts::VrfVerMaJ(textes));
    // Read once, and the program free again.
    Verifier(Fncts::TexteVerMaJ.isEmpty() && Fncts::DrapMenu && Fncts::AlertVerAjour);
    return 0;
}
