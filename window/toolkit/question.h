// The question before work that was not saved is lost: save it, discard it or go back.
#pragma once

#include <QString>
#include <QWidget>

namespace homophon::toolkit {

enum class UnsavedChoice { Save, Discard, Cancel };

// Asks `question` with the buttons "Speichern", "Verwerfen" and "Abbrechen"; closing the box
// counts as "Abbrechen".
UnsavedChoice askAboutUnsaved(QWidget* owner, const QString& question);

// Queues the answer of the next question, which then opens no box.
void setNextUnsavedAnswer(UnsavedChoice choice);

}  // namespace homophon::toolkit
