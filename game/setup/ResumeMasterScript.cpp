#include "game/setup/ResumeMasterScript.h"

#include "game/persistence/ResumeFile.h"
#include "game/persistence/ResumeFormat.h"
#include "game/persistence/ResumeWriter.h"
#include "game/setup/Master.h"

void ResumeMasterScript::Start() { Kept = ResumeFile::Load(); }

bool ResumeMasterScript::ChooseResume() {
    if (!Kept || !Master::Instance) return false;
    Master::Instance->ModeSetForGame = Kept->Mode;
    chosen_ = true;
    return true;
}

std::optional<ResumeState> ResumeMasterScript::TakeChosen(const std::string& mode) {
    const bool chosen = chosen_;
    chosen_ = false;
    if (!chosen || !Kept || Kept->Mode != mode) return std::nullopt;
    return Kept;
}

bool ResumeMasterScript::Keep(const ResumeState& state) {
    ResumeFormat::WriteInto(state, buffer_);
    if (!ResumeWriter::Get().Write(buffer_)) return false;
    Kept = state;
    return true;
}

void ResumeMasterScript::Discard() {
    chosen_ = false;
    const bool wasKept = Kept.has_value();
    Kept.reset();
    if (wasKept || ResumeFile::Present()) ResumeWriter::Get().Write({});
}
