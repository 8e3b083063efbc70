#pragma once
// The record book: a picture of every past life, and a page about each. It only reads the records.

#include "game/core/GameComponent.h"

namespace morqi {

class generationSave;

class generatinController : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Fills the book from the records as they are now.
    void SetRecord();
    /// Fills the book with sample pictures.
    void SetPreData();
    /// Opens the page of a record. An empty slot opens nothing.
    void OpenRecord(int openID);

    /// A placeholder stands in for a picture that was never taken or does not exist.
    Sprite searchRecordImage(int recordID) const;
    /// The size that the life's meals suggest: 50 to 750, in steps of 50.
    int searchMorQiSize(int recordID) const;
    /// The recorded size, or else the estimate.
    int sizeOf(int recordID) const;

    Image geneDetailImage{scene, "geneDetailImage"};

private:
    bool hasRecord(int recordID) const;

    Peer<generationSave> _generationSave{scene};

    List geneRecordList{scene, "geneRecordList"};
    SceneObject geneDetailObject{scene, "geneDetailObject"};
    Text geneDetailNumber{scene, "geneDetailNumber"};
    Text geneDetailName{scene, "geneDetailName"};
    Text geneDetailDeathCount{scene, "geneDetailDeathCount"};
    Text geneMorQiSize{scene, "geneMorQiSize"};
};

} // namespace morqi
