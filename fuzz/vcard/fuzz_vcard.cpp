// Feeds arbitrary bytes to the vCard reader and checks what it hands out.
//   fuzz_vcard -dict=fuzz/vcard/vcard.dict CORPUS tests/engine/addressbook/fixtures
#include "engine/addressbook/lecteur_vcard.h"

#include <cstddef>
#include <cstdint>

namespace
{

bool dateCoherente(const DateNaissance& d)
{
    if (!d.valide()) return d.jour == 0 && d.mois == 0 && d.annee == 0;
    return d.mois >= 1 && d.mois <= 12 && d.jour >= 1 && d.jour <= 31 && d.annee >= 0 &&
           d.annee <= 9999;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One reader for the whole run, as for the files of an address book: its
    // decoders and buffer are reused from input to input.
    static VCard::LecteurVCard lecteur;
    const QByteArrayView octets(reinterpret_cast<const char*>(data), qsizetype(size));
    int cartes = 0;
    lecteur.lire(octets, [&](const Contact& c) {
        // Every card has an identifier usable as a person identifier.
        if (!VCard::uidUtilisable(c.uid) || !dateCoherente(c.naissance)) __builtin_trap();
        for (const AutreDate& a : c.autresDates)
            if (!a.date.valide() || !dateCoherente(a.date)) __builtin_trap();
        return ++cartes < 1000;
    });
    return 0;
}
