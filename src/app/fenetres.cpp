#include "app/fenetres.h"

#include "app/fenetre_choix.h"
#include "app/fenetre_couleur.h"
#include "app/fenetre_info.h"
#include "app/fenetre_message.h"
#include "app/fenetre_message2.h"
#include "editor/fenetre_coord.h"
#include "editor/fenetre_secteur.h"
#include "radar/fenetre_centrer.h"
#include "radar/fenetre_radar.h"
#include "radar/fenetre_range.h"
#include "radar/fenetre_rot.h"

#include <QCoreApplication>

t_fenetres::t_fenetres() = default;
t_fenetres::~t_fenetres() = default;

std::vector<QWidget*> t_fenetres::dans_l_ordre() const
{
    return {form_secteur.get(), form_message.get(), form1.get(),         form_range.get(),
            form_couleur.get(), form_centrer.get(), form_message2.get(), form_choix.get(),
            form_coord.get(),   form_rot.get(),     form_info.get()};
}

void creer_fenetres(t_fenetres& f, t_programme& programme, t_interactions& interactions)
{
    f.form_secteur = std::make_unique<TForm_secteur>(programme, f, interactions);
    f.form_message = std::make_unique<TForm_message>();
    f.form1 = std::make_unique<TForm1>(programme, f, interactions);
    f.form_range = std::make_unique<TForm_range>();
    f.form_couleur = std::make_unique<Tform_couleur>(programme, interactions);
    f.form_centrer = std::make_unique<TForm_centrer>();
    f.form_message2 = std::make_unique<TForm_message2>();
    f.form_choix = std::make_unique<TForm_choix>();
    f.form_coord = std::make_unique<TForm_coord>();
    f.form_rot = std::make_unique<TForm_rot>();
    f.form_info = std::make_unique<TForm_info>();
    f.form_secteur->show();
    f.form1->show();
}

void terminer(t_fenetres& fenetres)
{
    for (QWidget* w : fenetres.dans_l_ordre())
        w->hide();
    QCoreApplication::quit();
}
