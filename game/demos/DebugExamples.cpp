/*
 * Sends six sample messages from Start; the wrappers return strings, so their results can be
 * joined into one message, as the two-colour line does.
 */
#include "game/demos/DebugExamples.h"

#include "game/utils/VornUtility.h"

void DebugExamples::Start() {
    VornUtility::LogSuccess(this, "Vorn forever!");
    VornUtility::LogError(this, VornUtility::Italic("Vorn forever!"));
    VornUtility::Log(this, VornUtility::Color("Forever", "blue") + VornUtility::Color("Vorn!", "orange"));
    VornUtility::Log(this, VornUtility::Bold("Vorn!"));
    VornUtility::Log(this, VornUtility::Italic("Vorn"));
    VornUtility::Log(this, VornUtility::Color("Vorn", "yellow"));
}
