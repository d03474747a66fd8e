#pragma once

// The cosmetics preview panel and the switch of one look, registered by path.
void RegisterCosmeticTemplates();
