// The question before work that was not saved is lost: save it, discard it or go back.
#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace homophon::toolkit {

enum class UnsavedChoice { Save, Discard, Cancel };

// Asks `question` with the buttons "Speichern", "Verwerfen" and "Abbrechen"; closing the box
// counts as "Abbrechen".
UnsavedChoice askAboutUnsaved(QWidget* owner, const QString& question);

// Queues the answer of the next question, which then opens no box.
void setNextUnsavedAnswer(UnsavedChoice choice);

// The answer to a question when none is queued, instead of a box that no one would see (the
// tests run without a screen); nullopt: the box. A queued answer comes first.
void answerUnqueuedWith(std::optional<UnsavedChoice> choice);

}  // namespace homophon::toolkit
