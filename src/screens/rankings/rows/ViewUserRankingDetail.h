#pragma once

#include "engine/controls/Controls.h"
#include "protocol/records/RankingRecords.h"
#include "ui/widgets/views/ViewBaseUserOrderingScript.h"

namespace kestrova {

/// A user's row in a ranking: place, emblem, team name and points. A tap opens that user's team.
class ViewUserRankingDetail : public ViewBaseUserOrderingScript
{
    Q_OBJECT
    QML_ELEMENT
    FIELD(Label, txtUserRanking)
    FIELD(Label, txtTeamName)
    FIELD(Label, txtUserPoint)
    FIELD(Picture, imgArmaBack)
    FIELD(Picture, imgArmaFront)
    FIELD(Picture, imgArma)
    OPTIONAL_FIELD(Button, userRankingButton)
    STATE(bool, legend, Legend, false)

public:
    const ReceiveDataUserRankingDetails& Data() const { return _data; }
    void SetData(const ReceiveDataUserRankingDetails& data);
    void SetTeamName(const QString& name) { txtTeamName->SetText(name); }
    void SetUserPoint(int point) { txtUserPoint->SetText(QString::number(point)); }
    void SetUserRanking(int ranking);
    /// The signed-in user's own team, which needs no answer from the server.
    static void OpenOwnTeamDetails();

protected:
    void Registration() override;
    virtual void OnBtnClicked();
    /// The palette's last two colours on the shared crest, as for a user who has not chosen an emblem.
    void ShowDefaultEmblem();

    ReceiveDataUserRankingDetails _data;

private:
    void ShowEmblem(const DataGetUserEmblem& emblem);
};

} // namespace kestrova
