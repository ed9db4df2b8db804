#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Writes one JSON value as it is built, commas included, on one line.
// Texts are UTF-8; a 32-bit float gets the 9 significant digits that read back
// to the same float, and a value that is not finite the text "inf", "-inf" or
// "nan".
class t_ecrivain_json {
  public:
    explicit t_ecrivain_json(std::ostream& sortie) : sortie_(sortie) {}
    ~t_ecrivain_json() { vider(); }
    t_ecrivain_json(const t_ecrivain_json&) = delete;
    t_ecrivain_json& operator=(const t_ecrivain_json&) = delete;

    void debut_objet();
    void fin_objet();
    void debut_tableau();
    void fin_tableau();
    void cle(std::string_view nom);

    void texte(std::string_view utf8);
    void texte_cp1252(std::string_view octets);
    void nombre(float valeur);
    // A measure with `decimales` digits after the point, "152.300"; a value
    // that is not finite as `nombre` writes it.
    void nombre_fixe(double valeur, int decimales);
    void entier(std::int64_t valeur);
    void booleen(bool valeur);

    // Writes what is buffered to the stream.
    void vider();

  private:
    void avant_valeur();
    // Writes "nan", "inf" or "-inf" and tells so.
    bool non_fini(double valeur);
    void ouvrir(char c);
    void fermer(char c);

    std::ostream& sortie_;
    std::string tampon_;
    // One entry per open object or array: it holds a value already.
    std::vector<bool> rempli_;
    bool apres_cle_ = false;
};
