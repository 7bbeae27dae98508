// What a run of the game starts with.
#pragma once

namespace revstand {

// Every static the game keeps from one scene to the next back to its value at the start of the
// app: the progress and the save's troubles, the chosen bike and the garage's page, the text
// table, the stand's bonus, the ads' video flag and the blinking text. The program starts a run
// once, with these values; tests start one after another in one process and call this between
// them. The links to the kept objects need no reset: they lapse with the engine that held them.
void ResetRunState();

}  // namespace revstand
