// Reads the desktop's address-book service through its own client library.
// GLib and Qt never meet here: this file includes no Qt header.
#include <libebook/libebook.h>

#include "engine/addressbook/eds/module_eds.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The built-in local address book, listed first.
constexpr char SourceParDefaut[] = "system-address-book";

class Rappels
{
public:
    explicit Rappels(const QuoriselEdsRappels* r) : m_r(r) {}
    bool arret() const { return m_r->arret && m_r->arret(m_r->contexte) != 0; }
    bool lot(const char* source, const std::string& cartes) const
    {
        return m_r->lot(m_r->contexte, source, cartes.data(), cartes.size()) != 0;
    }
    void avertir(const std::string& message) const
    {
        if (m_r->avertir) m_r->avertir(m_r->contexte, message.c_str());
    }
    void avertir(const std::string& debut, GError* erreur) const
    {
        avertir(debut + ": " + (erreur ? erreur->message : "unknown error"));
    }

private:
    const QuoriselEdsRappels* m_r;
};

// The default book first, then by name and UID: a stable order across runs.
bool AvantSource(ESource* a, ESource* b)
{
    const bool defautA = g_strcmp0(e_source_get_uid(a), SourceParDefaut) == 0;
    const bool defautB = g_strcmp0(e_source_get_uid(b), SourceParDefaut) == 0;
    if (defautA != defautB) return defautA;
    if (const int n = g_strcmp0(e_source_get_display_name(a), e_source_get_display_name(b)))
        return n < 0;
    return g_strcmp0(e_source_get_uid(a), e_source_get_uid(b)) < 0;
}

std::string NomSource(ESource* source)
{
    const char* nom = e_source_get_display_name(source);
    return std::string("the address book \"") + (nom ? nom : e_source_get_uid(source)) + "\"";
}

// Hands the contacts over in batches; false when the reading is to stop.
bool EnvoyerContacts(GSList* contacts, const char* source, int tailleLot, const Rappels& r)
{
    std::string cartes;
    int nombre = 0;
    for (GSList* l = contacts; l; l = l->next) {
        gchar* carte = e_vcard_to_string(E_VCARD(l->data), EVC_FORMAT_VCARD_30);
        cartes.append(carte).append("\r\n");
        g_free(carte);
        if (++nombre < tailleLot && l->next) continue;
        if (!r.lot(source, cartes) || r.arret()) return false;
        cartes.clear();
        nombre = 0;
    }
    return true;
}

// False when the reading is to stop.
bool LireSource(ESourceRegistry* registre, ESource* source, int tailleLot, const Rappels& r)
{
    GError* erreur = nullptr;
    // No wait for the backend to go online: its cached contacts are read at
    // once. Read directly from the book's store in this process where the
    // backend allows it, not over the bus: 10,000 contacts listed in 330 ms
    // instead of 970.
    EClient* client =
        e_book_client_connect_direct_sync(registre, source, guint32(-1), nullptr, &erreur);
    if (!client) {
        r.avertir(NomSource(source) + " could not be opened", erreur);
        g_clear_error(&erreur);
        return true;
    }
    GSList* contacts = nullptr;
    bool suite = true;
    if (e_book_client_get_contacts_sync(E_BOOK_CLIENT(client), "", &contacts, nullptr, &erreur))
        suite = EnvoyerContacts(contacts, e_source_get_uid(source), tailleLot, r);
    else
        r.avertir(NomSource(source) + " could not be read", erreur);
    g_clear_error(&erreur);
    g_slist_free_full(contacts, g_object_unref);
    g_object_unref(client);
    return suite;
}

void LireRegistre(ESourceRegistry* registre, int tailleLot, const Rappels& r)
{
    GList* liste = e_source_registry_list_enabled(registre, E_SOURCE_EXTENSION_ADDRESS_BOOK);
    std::vector<ESource*> sources;
    for (GList* l = liste; l; l = l->next)
        sources.push_back(E_SOURCE(l->data));
    std::sort(sources.begin(), sources.end(), AvantSource);
    for (ESource* source : sources)
        if (r.arret() || !LireSource(registre, source, tailleLot, r)) break;
    g_list_free_full(liste, g_object_unref);
}

} // namespace

extern "C" {

int quorisel_eds_version(void)
{
    return QUORISEL_EDS_VERSION;
}

int quorisel_eds_parcourir(const QuoriselEdsRappels* rappels, int taille_lot)
{
    const Rappels r(rappels);
    // The registry's signals go to a context of this call, not to the
    // thread's or the program's main loop.
    GMainContext* contexte = g_main_context_new();
    g_main_context_push_thread_default(contexte);
    GError* erreur = nullptr;
    ESourceRegistry* registre = e_source_registry_new_sync(nullptr, &erreur);
    if (registre) {
        LireRegistre(registre, std::max(1, taille_lot), r);
        g_object_unref(registre);
    } else {
        r.avertir("the system address book could not be reached", erreur);
        g_clear_error(&erreur);
    }
    // Pending finalisations may still post to the context.
    while (g_main_context_iteration(contexte, FALSE)) {
    }
    g_main_context_pop_thread_default(contexte);
    g_main_context_unref(contexte);
    return registre ? 1 : 0;
}

} // extern "C"
