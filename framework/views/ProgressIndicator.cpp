/*
 * Advances the barber pole's phase through 0…15 and redraws only an indeterminate bar.
 */
#include "framework/views/ProgressIndicator.h"

void TProgressIndicator::Animate(bool redraw) {
    fPhase = (fPhase + 1) % 16;
    RedrawNow(redraw && !fDeterminate);
}
