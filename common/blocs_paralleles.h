#pragma once
// Long work cut into blocks that several threads produce and the calling
// thread consumes in order, each as soon as it is ready: a run over a million
// lines uses the machine's cores and still hands out its results in order.
#include <QtGlobal>

#include <atomic>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace Fncts
{

// Threads to add to the calling one for long work: one less than the cores.
int filsDeRenfort();
// Sets that number whatever the cores (tests); a negative one undoes it.
void imposerFilsDeRenfort(int nombre);

namespace Detail
{

// The blocks of one TraiterEnBlocs call and the state the threads share.
template <typename Produire, typename Consommer> class Blocs
{
public:
    Blocs(qsizetype nombre, Produire& produire, Consommer& consommer, int renforts)
        : m_nombre(nombre), m_produire(produire), m_consommer(consommer),
          m_cases(new Case[std::size_t(std::max<qsizetype>(nombre, 0))]),
          m_renforts(int(std::min<qsizetype>(renforts, nombre - 1))),
          m_avance(8 * (qsizetype(std::max(m_renforts, 0)) + 1))
    {
    }

    bool traiter()
    {
        bool complet = true;
        {
            std::vector<std::jthread> aides = lancerAides();
            complet = consommerDansLOrdre();
            // Releases the helpers that wait for the consumer; leaving the
            // scope joins them.
            m_abandon = true;
            m_consommes.store(std::numeric_limits<qsizetype>::max() / 2);
            m_consommes.notify_all();
        }
        if (m_erreur) std::rethrow_exception(m_erreur);
        return complet;
    }

private:
    using Produit = decltype(std::declval<Produire&>()(qsizetype(0)));
    enum Etat : int { Attente, Pret, Abandonne };
    struct Case {
        std::atomic<int> etat{Attente};
        std::optional<Produit> produit;
    };

    std::vector<std::jthread> lancerAides()
    {
        std::vector<std::jthread> aides;
        aides.reserve(std::size_t(std::max(m_renforts, 0)));
        try {
            for (int i = 0; i < m_renforts; ++i)
                aides.emplace_back([this] { aider(); });
        } catch (const std::system_error&) {
            // No more threads to be had: the work goes on with those there are.
        }
        return aides;
    }

    // A helper's loop. Blocks produced ahead wait in memory: a helper keeps
    // within m_avance blocks of the consumer.
    void aider()
    {
        for (qsizetype j; (j = m_prochain.fetch_add(1)) < m_nombre;) {
            for (qsizetype c = m_consommes.load(); j >= c + m_avance && !m_abandon;
                 c = m_consommes.load())
                m_consommes.wait(c);
            produireUn(j);
        }
    }

    void produireUn(qsizetype j)
    {
        Case& c = m_cases[std::size_t(j)];
        int etat = Abandonne;
        if (!m_abandon) {
            try {
                c.produit.emplace(m_produire(j));
                etat = Pret;
            } catch (...) {
                retenir(std::current_exception());
            }
        }
        c.etat.store(etat, std::memory_order_release);
        c.etat.notify_all();
    }

    bool consommerDansLOrdre()
    {
        for (qsizetype k = 0; k < m_nombre; ++k) {
            Case& c = m_cases[std::size_t(k)];
            attendre(c);
            if (c.etat.load(std::memory_order_acquire) != Pret) return false;
            bool continuer = false;
            try {
                continuer = m_consommer(k, *c.produit);
            } catch (...) {
                retenir(std::current_exception());
            }
            c.produit.reset();
            m_consommes.store(k + 1);
            m_consommes.notify_all();
            if (!continuer) return false;
        }
        return !m_abandon;
    }

    // Until block `c` is done; meanwhile this thread produces the next ones.
    void attendre(Case& c)
    {
        while (c.etat.load(std::memory_order_acquire) == Attente) {
            const qsizetype j = m_prochain.fetch_add(1);
            if (j < m_nombre)
                produireUn(j);
            else
                c.etat.wait(Attente, std::memory_order_acquire);
        }
    }

    void retenir(std::exception_ptr e)
    {
        const std::lock_guard<std::mutex> garde(m_verrou);
        if (!m_erreur) m_erreur = e;
        m_abandon = true;
    }

    const qsizetype m_nombre;
    Produire& m_produire;
    Consommer& m_consommer;
    const std::unique_ptr<Case[]> m_cases;
    const int m_renforts;
    const qsizetype m_avance;
    std::atomic<qsizetype> m_prochain{0};
    std::atomic<qsizetype> m_consommes{0};
    std::atomic<bool> m_abandon{false};
    std::mutex m_verrou;
    std::exception_ptr m_erreur;
};

} // namespace Detail

// Calls produire(j) for every block j of [0, nombre), on this thread and on
// up to `renforts` others (FilsDeRenfort() when negative), and consommer(k,
// produit) on this thread for k = 0, 1, … in order. When consommer returns
// false, no block is begun after it and the call returns false. The other
// threads have always ended when it returns. An exception from either
// function stops the work the same way and is rethrown after.
template <typename Produire, typename Consommer>
bool traiterEnBlocs(qsizetype nombre, Produire produire, Consommer consommer, int renforts = -1)
{
    if (renforts < 0) renforts = filsDeRenfort();
    return Detail::Blocs<Produire, Consommer>(nombre, produire, consommer, renforts).traiter();
}

} // namespace Fncts
