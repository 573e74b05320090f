#pragma once
// The home menu: the 28 subjects with their stored high scores. Pointing at a subject shows its
// name and high-score sentence; a click makes it the current subject and opens the game menu.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <array>

class frm_MENUHOME : public forms::Form {
    Q_OBJECT
public:
    frm_MENUHOME();
    QString Name() const override { return QStringLiteral("frm_MENUHOME"); }

    static constexpr int kSubjects = 28;
    // The subject names: data folders, high-score suffixes and titles.
    static const std::array<const char*, kSubjects>& SubjectList();

    forms::Shape* shpback;
    forms::Image* imgsubjects;
    std::array<forms::Image*, kSubjects> imgSUBJECT {};
    std::array<forms::Label*, kSubjects> lblTEXT {};
    std::array<forms::Label*, kSubjects> lblSCORE {};
    forms::Label* lblTITLE;
    forms::Label* lblSCOREDESC;
    forms::Image* imgWEB;

    void imgSUBJECT_MouseMove(int Index);
    void imgSUBJECT_Click(int Index);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_MouseMove() override;

private:
    void clearPointedSubject();
};
