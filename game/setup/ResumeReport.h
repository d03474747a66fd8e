#pragma once

// The state report's section on the interrupted game the main menu offers.
void RegisterResumeReport();
