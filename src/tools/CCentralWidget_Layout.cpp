#include "tools/CCentralWidget.h"

// The layout commands of the alignment, spacing and arc popups. They act on
// the selection of the current view's scene.

void CCentralWidget::sl_leftAlign() {}
void CCentralWidget::sl_rightAlign() {}
void CCentralWidget::sl_verticalCenter() {}
void CCentralWidget::sl_topAlign() {}
void CCentralWidget::sl_buttomAlign() {}
void CCentralWidget::sl_horizontallyCenter() {}
void CCentralWidget::sl_VEqual() {}
void CCentralWidget::sl_HEqual() {}
void CCentralWidget::sl_HSpacingIncreases() {}
void CCentralWidget::sl_VSpacingIncreases() {}
void CCentralWidget::sl_VSpacingReduce() {}
void CCentralWidget::sl_HSpacingReduce() {}
void CCentralWidget::sl_HRemoveSpacing() {}
void CCentralWidget::sl_VRemoveSpacing() {}
void CCentralWidget::sl_hRadian(bool, double) {}
void CCentralWidget::sl_vRadian(bool, double) {}
