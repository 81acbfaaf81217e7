// GLib's headers before anything else: Qt's never come here.
#include <libebook/libebook.h>

#include "tests/support/eds/service_eds.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace TestEds
{
namespace
{

// Deleter for Ref: it drops one reference with g_object_unref, so a Ref must only ever hold a
// reference the caller owns, as returned by the _new, _connect and _ref_ calls below.
template <typename T> struct Liberer {
    void operator()(T* objet) const { g_object_unref(objet); }
};
template <typename T> using Ref = std::unique_ptr<T, Liberer<T>>;

// Throws the service's error, if any.
void verifier(bool reussi, GError* erreur, const std::string& quoi)
{
    // On success the GError is left as is; the callers pass one that stays null when the call
    // succeeds.
    if (reussi) return;
    // A failure that set no GError still throws, with the label first, e.g. "source registry:
    // unknown error".
    const std::string message = quoi + ": " + (erreur ? erreur->message : "unknown error");
    // The GError is freed before the throw because its text has already been copied into message.
    g_clear_error(&erreur);
    throw std::runtime_error(message);
}

Ref<ESourceRegistry> registreEds()
{
    GError* erreur = nullptr;
    // Each caller gets a fresh registry built synchronously, with no cancellable, so this blocks
    // until the service answers.
    Ref<ESourceRegistry> registre(e_source_registry_new_sync(nullptr, &erreur));
    verifier(registre != nullptr, erreur, "source registry");
    return registre;
}

void ajouterCartes(ESource* source, const std::vector<std::string>& cartes)
{
    GError* erreur = nullptr;
    // guint32(-1) wraps to the largest value and is passed as the number of seconds to wait for
    // the backend to connect.
    Ref<EClient> client(e_book_client_connect_sync(source, guint32(-1), nullptr, &erreur));
    verifier(client != nullptr, erreur, "opening the address book");
    GSList* contacts = nullptr;
    for (const std::string& carte : cartes)
        contacts = g_slist_append(contacts, e_contact_new_from_vcard(carte.c_str()));
    // All contacts go in one call, and the list of new UIDs is not requested (nullptr).
    const bool reussi =
        e_book_client_add_contacts_sync(E_BOOK_CLIENT(client.get()), contacts,
                                        E_BOOK_OPERATION_FLAG_NONE, nullptr, nullptr, &erreur);
    // The list and its contacts are freed before the check, so the throwing path does not leak
    // them.
    g_slist_free_full(contacts, g_object_unref);
    verifier(reussi, erreur, "adding the contacts");
}

} // namespace

std::string Carte(const std::string& uid, const std::string& lignes)
{
    // Example: Carte("u1", "FN:A\r\n") gives
    // "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:u1\r\nFN:A\r\nEND:VCARD\r\n". lignes must end with CRLF
    // itself, or its last line runs into END.
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid + "\r\n" + lignes + "END:VCARD\r\n";
}

bool surBusPrive()
{
    const char* home = g_getenv("HOME");
    // An unset HOME, or one without the marker substring, gives false.
    return home && std::string(home).find("/quorisel-bus.") != std::string::npos;
}

std::string creerCarnet(const std::string& nom, const std::vector<std::string>& cartes,
                        const std::string& backend)
{
    const Ref<ESourceRegistry> registre = registreEds();
    GError* erreur = nullptr;
    // The new source is not yet known to the registry; the UID returned at the end is the one it
    // gets here.
    Ref<ESource> source(e_source_new(nullptr, nullptr, &erreur));
    verifier(source != nullptr, erreur, "new source");
    e_source_set_display_name(source.get(), nom.c_str());
    e_source_set_parent(source.get(), "local-stub");
    auto* carnet =
        E_SOURCE_BACKEND(e_source_get_extension(source.get(), E_SOURCE_EXTENSION_ADDRESS_BOOK));
    e_source_backend_set_backend_name(carnet, backend.c_str());
    // The source is committed before any cards are added, because the book client connects to a
    // source through the registry.
    verifier(e_source_registry_commit_source_sync(registre.get(), source.get(), nullptr, &erreur),
             erreur, "saving the source");
    // With no cards, the book is created but never opened here.
    if (!cartes.empty()) ajouterCartes(source.get(), cartes);
    return e_source_get_uid(source.get());
}

void supprimerCarnet(const std::string& uid)
{
    const Ref<ESourceRegistry> registre = registreEds();
    // ref_source gives null for an unknown UID. That case is reported as its own error, not
    // through verifier.
    Ref<ESource> source(e_source_registry_ref_source(registre.get(), uid.c_str()));
    if (!source) throw std::runtime_error("no address book " + uid);
    GError* erreur = nullptr;
    verifier(e_source_remove_sync(source.get(), nullptr, &erreur), erreur, "removing " + uid);
}

std::vector<std::string> processusDuService(const std::string& home)
{
    const std::string variable = "HOME=" + home;
    std::vector<std::string> noms;
    std::error_code erreur;
    // The error_code overload makes an unreadable /proc give no entries, so the result is empty
    // instead of an exception.
    for (const auto& entree : std::filesystem::directory_iterator("/proc", erreur)) {
        std::ifstream comm(entree.path() / "comm"), env(entree.path() / "environ");
        std::string nom;
        // rfind at position 0 is a prefix test on comm. Entries with no readable comm are skipped,
        // such as plain files in /proc or processes that have already ended.
        if (!std::getline(comm, nom) || nom.rfind("evolution", 0) != 0) continue;
        std::vector<std::string> variables;
        // environ holds NUL-separated "NAME=value" entries. A process whose environ cannot be read
        // yields none and is not matched.
        for (std::string v; std::getline(env, v, '\0');)
            variables.push_back(v);
        // The whole entry must match. For home "/tmp/a", "HOME=/tmp/a" matches but "HOME=/tmp/ab"
        // does not.
        if (std::find(variables.begin(), variables.end(), variable) != variables.end())
            noms.push_back(nom);
    }
    return noms;
}

} // namespace TestEds
