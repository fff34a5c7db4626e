#ifndef KEL_DEVICES_CARRANGEGLOSSBUTTON_H
#define KEL_DEVICES_CARRANGEGLOSSBUTTON_H

#include "devices/CArrangeDesignButton.h"

// What the rectangle and ellipse buttons share: a filled face with a white
// gloss, the text "Button", and one row of the same columns (under the
// button's own table and prefix) followed by its macro rows.
class CArrangeGlossButton : public CArrangeDesignButton
{
protected:
    // A new button 100 wide and of the given height.
    explicit CArrangeGlossButton(double height);
    ~CArrangeGlossButton() override;

    // Writes the button's row to the table, its columns named by the prefix
    // and the key, then the macro rows; a failed row writes no macro rows.
    void saveGlossRow(QSqlQuery* query, const char* table, const char* prefix, const char* key);
};

#endif
