#pragma once

#include <QStringList>

#include <memory>
#include <vector>

class QWidget;
class TForm1;
class TForm_centrer;
class TForm_choix;
class TForm_coord;
class TForm_info;
class TForm_message;
class TForm_message2;
class TForm_range;
class TForm_rot;
class TForm_secteur;
class Tform_couleur;
class t_interactions;
struct t_programme;

// The eleven windows of the program.
struct t_fenetres {
    t_fenetres();
    ~t_fenetres();

    std::unique_ptr<TForm_secteur> form_secteur;
    std::unique_ptr<TForm_message> form_message;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm_range> form_range;
    std::unique_ptr<Tform_couleur> form_couleur;
    std::unique_ptr<TForm_centrer> form_centrer;
    std::unique_ptr<TForm_message2> form_message2;
    std::unique_ptr<TForm_choix> form_choix;
    std::unique_ptr<TForm_coord> form_coord;
    std::unique_ptr<TForm_rot> form_rot;
    std::unique_ptr<TForm_info> form_info;

    // In the order the program lists them: the editor, the progress window,
    // the radar, then the dialogs.
    std::vector<QWidget*> dans_l_ordre() const;
};

// Makes the windows over a started program, wires them to one another and
// shows the editor and the radar window.
void creer_fenetres(t_fenetres& fenetres, t_programme& programme, t_interactions& interactions);

// `veltaro FICHIER`: the first argument after the program's name opened as
// "charger secteur" opens a file; the others are ignored.
void ouvrir_arguments(t_fenetres& fenetres, const QStringList& arguments);

// All windows close and the event loop ends.
void terminer(t_fenetres& fenetres);
