#pragma once

// The setup's sections of the state report: the active scene, the mode and the busy aggregate.
void RegisterSetupReport();
