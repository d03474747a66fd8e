#pragma once

// Object templates of the guidance pieces (quick messages and their arrows), registered by path.
void RegisterTutorialTemplates();
